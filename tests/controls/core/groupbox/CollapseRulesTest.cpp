/*
 * Checks the rules for collapsing group boxes: when setting Collapsed takes effect, what a click
 * on the caption does given the other boxes, and the heights a box and its parent get on collapse
 * and expand. Going by the row names, a box row holds options, group index, client alignment and
 * collapsed state, in that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/core/groupbox/CollapseRules.h"

namespace {

TEST(CollapseRules, TheCollapsedSetter) {
  const struct {
    const char* name;
    TCollapsingBox box;
    bool collapse;
    bool acts;
  } cases[] = {
      {"collapse", {fgoCanCollapse, 0, false, false}, true, true},
      {"collapse without fgoCanCollapse", {0, 0, false, false}, true, false},
      {"expand without fgoCanCollapse", {0, 0, false, true}, false, true},
      {"no change", {fgoCanCollapse, 0, false, true}, true, false},
      {"client-aligned", {fgoCanCollapse, 0, true, false}, true, false},
      {"client-aligned expand", {fgoCanCollapse, 0, true, true}, false, false},
      {"group rules play no part", {fgoCanCollapse | fgoOneAlwaysExpanded, 1, false, false}, true, true},
  };
  // A client-aligned box never acts, not even to expand. A box without fgoCanCollapse may still
  // expand. Setting the state it already has does nothing.
  for (const auto& c : cases) EXPECT_EQ(CollapsedSetterActs(c.box, c.collapse), c.acts) << c.name;
}

TEST(CollapseRules, CaptionClicks) {
  constexpr TglGroupBoxOptions always = fgoCanCollapse | fgoOneAlwaysExpanded;
  const struct {
    const char* name;
    TCollapsingBox box;
    std::vector<TCollapsingBox> others;
    TCaptionClickAction expected;
  } cases[] = {
      {"expanded collapses", {fgoCanCollapse, 0, false, false}, {}, ccaCollapse},
      {"collapsed expands", {fgoCanCollapse, 0, false, true}, {}, ccaExpand},
      {"without fgoCanCollapse", {0, 0, false, false}, {}, ccaNone},
      {"client-aligned", {fgoCanCollapse, 0, true, false}, {}, ccaNone},
      {"the group's only expanded box stays", {always, 2, false, false}, {{always, 2, false, true}}, ccaNone},
      {"another of the group is expanded", {always, 2, false, false}, {{always, 2, false, false}}, ccaCollapse},
      {"an expanded box of another group does not count",
       {always, 2, false, false},
       {{always, 3, false, false}},
       ccaNone},
      {"index 0 is no group", {always, 0, false, false}, {{always, 0, false, true}}, ccaCollapse},
      {"expanding is always allowed", {always, 2, false, true}, {{always, 2, false, true}}, ccaExpand},
  };
  // With fgoOneAlwaysExpanded, an expanded box collapses only when another box of the same nonzero
  // group is expanded. Boxes of other groups do not count, and index 0 places a box in no group.
  // Expanding is always allowed.
  for (const auto& c : cases) EXPECT_EQ(CaptionClickAction(c.box, c.others), c.expected) << c.name;

  // Collapsing the others needs both fgoCollapseOther and a nonzero group index.
  EXPECT_TRUE(CollapsesOthersOnExpand({fgoCollapseOther, 1, false, true}));
  EXPECT_FALSE(CollapsesOthersOnExpand({fgoCollapseOther, 0, false, true}));
  EXPECT_FALSE(CollapsesOthersOnExpand({fgoCanCollapse, 1, false, true}));
  // Two boxes at index 0 are not in the same group.
  EXPECT_FALSE(SameGroup({0, 0, false, false}, {0, 0, false, false}));
}

TEST(CollapseRules, Heights) {
  const TCollapseHeights collapsed = CollapsedHeights(120, 17, true);
  EXPECT_EQ(collapsed.Height, 18);
  EXPECT_EQ(collapsed.FullHeight, 120);
  // The parent shrinks by the full height less the 17 passed in, 120 - 17 = 103, and the box
  // itself becomes 18. With false the parent does not change.
  EXPECT_EQ(collapsed.ParentDelta, -103);
  EXPECT_EQ(CollapsedHeights(120, 17, false).ParentDelta, 0);
  const TCollapseHeights expanded = ExpandedHeights(120, 17, true);
  EXPECT_EQ(expanded.Height, 120);
  EXPECT_EQ(expanded.ParentDelta, 103) << "the parent gets back what it gave";
  const TCollapseHeights unrecorded = ExpandedHeights(0, 17, true);
  EXPECT_EQ(unrecorded.Height, 18) << "no full height: the box keeps its caption";
  // With no full height recorded (0), the box stays at 18 and the parent grows by 1.
  EXPECT_EQ(unrecorded.ParentDelta, 1);
}

}  // namespace
