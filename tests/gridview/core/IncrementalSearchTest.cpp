#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridview/core/IncrementalSearch.h"

namespace {

TEST(IncrementalSearch, RowsAfterTheCurrentOneFirstThenFromTheTop) {
  const std::vector<std::string> texts{"ABc", "abd", "xab", "ab", "Élan", "1.5"};
  const auto textOf = [&](int row) { return texts[static_cast<std::size_t>(row)]; };
  const int rows = static_cast<int>(texts.size());
  struct Case {
    int current;
    const char* search;
    int found;
  };
  const Case cases[] = {
      {0, "ab", 1},   // the row after the current one
      {1, "ab", 3},   // "xab" does not start with it
      {3, "ab", 0},   // round past the last row
      {0, "abc", 0},  // the current row comes last
      {2, "AB", 3},   // letters in any case
      {0, "abcd", -1},
      {0, "é", -1},   // only a to z are compared without case
      {0, "É", 4},
      {0, "1.", 5},
      {9, "ab", 0},   // a current row past the rows: every row, from the top
      {-1, "x", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(FindSearchRow(c.current, rows, c.search, textOf), c.found) << c.search;
  EXPECT_EQ(FindSearchRow(0, 0, "a", textOf), -1);
}

}  // namespace
