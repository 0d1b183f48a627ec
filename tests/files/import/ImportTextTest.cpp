#include "files/import/ImportText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// CR, LF and CR LF each end a line, in any mix; a final line end adds no
// empty line; the count agrees with the lines cut.
TEST(LineCutter, EveryLineEndInAnyMix) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r", {"a"}},
      {"a\r\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
      {"\n\n", {"", ""}},
      {"\r\r\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\rb\r", {"a", "", "b"}},
      {"x\ny\r\nz\rw\n", {"x", "y", "z", "w"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> cut;
    LineCutter cutter(c.text);
    for (std::string_view line; cutter.Next(line);) cut.emplace_back(line);
    EXPECT_EQ(cut, c.lines) << testing::PrintToString(c.text);
    EXPECT_EQ(CountLines(c.text), c.lines.size()) << testing::PrintToString(c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
  }
}

}  // namespace
