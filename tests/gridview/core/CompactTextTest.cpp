#include <gtest/gtest.h>

#include <string>

#include "gridview/core/CompactText.h"

namespace {

TEST(CompactText, HoldsAnyLengthInSixteenBytes) {
  static_assert(sizeof(CompactText) == 16);
  CompactText text;
  EXPECT_EQ(text.View(), "");
  // Across the in-place limit both ways, every length up to a long one.
  for (const std::size_t size : {0, 1, 14, 15, 16, 17, 100, 15, 0, 300, 3}) {
    const std::string value(size, static_cast<char>('a' + size % 26));
    text.Assign(value);
    EXPECT_EQ(text.View(), value) << size;
  }
  text.Assign(std::string("with\0zero", 9));
  EXPECT_EQ(text.View().size(), 9u);
}

TEST(CompactText, TakesItsOwnTextOrAPartOfIt) {
  CompactText text;
  text.Assign(std::string(40, 'x') + "tail");
  text.Assign(text.View().substr(36));  // a short part of its own block
  EXPECT_EQ(text.View(), "xxxxtail");
  text.Assign(text.View().substr(2));  // overlapping in place
  EXPECT_EQ(text.View(), "xxtail");
  text.Assign(std::string(20, 'y'));
  text.Assign(text.View());  // the whole block
  EXPECT_EQ(text.View(), std::string(20, 'y'));
}

}  // namespace
