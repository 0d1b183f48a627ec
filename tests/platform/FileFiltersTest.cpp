/*
 * Tests turning a "description|patterns|..." filter string into Qt name filters, and the index
 * lookups between the two.
 */
#include <gtest/gtest.h>

#include "platform/FileFilters.h"

namespace {

struct FilterCase {
  const char* filter;
  QStringList nameFilters;
};

TEST(FileFilters, PairsBecomeQtNameFilters) {
  // A description without its own parenthesised patterns gets them appended. Patterns split by ";"
  // are joined with spaces. A final description with no patterns is dropped.
  const FilterCase cases[] = {
      {"VRML 1.0 (*.wrl)|*.wrl", {"VRML 1.0 (*.wrl)"}},
      {"All files (*.*)|*.*", {"All files (*.*)"}},
      {"Text|*.txt;*.vxt|All|*", {"Text (*.txt *.vxt)", "All (*)"}},
      {"Image File (*.jpg, *.bmp)|*.jpg; *.bmp", {"Image File (*.jpg, *.bmp) (*.jpg *.bmp)"}},
      {"A|*.a|B", {"A (*.a)"}},
      {"", {}},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(NameFiltersFromFilter(c.filter), c.nameFilters) << c.filter;
}

// Indexes start at 1. Index 0 and indexes past the end give the first filter, and an empty list
// gives "". A filter that is not found gives index 0.
TEST(FileFilters, IndexesCountFromOne) {
  const QStringList filters = NameFiltersFromFilter("Text|*.txt|All|*");
  EXPECT_EQ(NameFilterAt(filters, 1), "Text (*.txt)");
  EXPECT_EQ(NameFilterAt(filters, 2), "All (*)");
  EXPECT_EQ(NameFilterAt(filters, 0), "Text (*.txt)");
  EXPECT_EQ(NameFilterAt(filters, 3), "Text (*.txt)");
  EXPECT_EQ(NameFilterAt({}, 1), "");
  EXPECT_EQ(FilterIndexOf(filters, "All (*)"), 2);
  EXPECT_EQ(FilterIndexOf(filters, "Other (*.x)"), 0);
}

}  // namespace
