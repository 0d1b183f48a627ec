/*
 * Tests the name helpers: case-insensitive comparison that folds only Latin-1 letters and compares
 * other characters exactly, and a path splitter that takes the first element up to either
 * separator.
 */
#include <gtest/gtest.h>

#include "controls/core/dataprovider/DataNames.h"

namespace {

TEST(DataNames, CaseFoldsLatin1LettersOnly) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"", "", true},
      {"Alpha", "aLPHA", true},
      {"Éva ÁRVÍZ", "éva árvíz", true},
      {"Øre", "øRE", true},
      {"ß", "SS", false},
      {"Ő", "ő", false},  // beyond Latin-1: compared exactly
      {"Ő", "Ő", true},
      {"ab", "abc", false},
      {"a\xC3", "A\xC3", true},  // a cut-off sequence stands for its bytes
      {"\xC3", "\xE3", false},
      {"\xC3\xA9", "\xE9", false},  // é is not the Latin-1 byte of é
  };
  for (const auto& c : cases) EXPECT_EQ(SameNameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// A leading separator yields an empty element. A trailing separator leaves an empty rest, as does
// an empty path.
TEST(DataNames, ThePathsFirstElementEndsAtEitherSeparator) {
  const struct {
    const char* path;
    const char* element;
    const char* rest;
  } cases[] = {{"A/B\\C", "A", "B\\C"}, {"A\\B/C", "A", "B/C"}, {"A", "A", ""}, {"/A", "", "A"}, {"A/", "A", ""}, {"", "", ""}};
  for (const auto& c : cases) {
    const PathStep step = FirstPathElement(c.path);
    EXPECT_EQ(step.element, c.element) << c.path;
    EXPECT_EQ(step.rest, c.rest) << c.path;
  }
}

}  // namespace
