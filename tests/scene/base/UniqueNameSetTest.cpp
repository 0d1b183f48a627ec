/*
 * Checks how TUniqueNameSet hands out names. A free base name is returned as it is; a taken one
 * gets the lowest free positive number after it. A name added twice stays taken until it has been
 * removed twice.
 */
#include <gtest/gtest.h>

#include "scene/base/UniqueNameSet.h"

namespace {

// Takes the unique name for `base` as a new item would.
std::string AddUnique(TUniqueNameSet& names, const std::string& base) {
  // UniqueName only proposes a name, so the Add is what reserves it; without it the next call
  // would propose the same name again.
  std::string name = names.UniqueName(base);
  names.Add(name);
  return name;
}

TEST(UniqueNameSet, TheFirstFreeNumberFollowsTheBase) {
  TUniqueNameSet names;
  EXPECT_EQ(AddUnique(names, "LibMaterial"), "LibMaterial");
  EXPECT_EQ(AddUnique(names, "LibMaterial"), "LibMaterial1");
  EXPECT_EQ(AddUnique(names, "LibMaterial"), "LibMaterial2");
  names.Add("LibMaterial3");
  EXPECT_EQ(AddUnique(names, "LibMaterial"), "LibMaterial4");
}

TEST(UniqueNameSet, AFreedNumberIsTakenAgainButLookAlikesAreNot) {
  TUniqueNameSet names;
  for (int i = 0; i < 5; ++i) AddUnique(names, "M");  // M, M1 .. M4
  names.Add("M01");
  // "M01" and "M-1" are only look-alikes of numbered names; adding and removing them must not
  // change which number comes next after M4.
  names.Remove("M01");  // not "M" + 1
  names.Add("M-1");
  names.Remove("M-1");
  EXPECT_EQ(names.UniqueName("M"), "M5");
  names.Remove("M2");
  EXPECT_EQ(names.UniqueName("M"), "M2");
  names.Remove("M");
  EXPECT_EQ(names.UniqueName("M"), "M");
}

TEST(UniqueNameSet, ANameHeldTwiceStaysTakenUntilBothAreGone) {
  TUniqueNameSet names;
  names.Add("A");
  names.Add("A");
  names.Remove("A");
  EXPECT_TRUE(names.Contains("A"));
  EXPECT_EQ(names.UniqueName("A"), "A1");
  names.Remove("A");
  EXPECT_FALSE(names.Contains("A"));
}

}  // namespace
