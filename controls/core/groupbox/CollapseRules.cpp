/*
 * Answers collapse and expand questions from plain box descriptions: whether a change happens,
 * what a caption click does, and the heights that result. All window work is left to callers.
 */
#include "controls/core/groupbox/CollapseRules.h"

#include <algorithm>

bool CollapsedSetterActs(const TCollapsingBox& box, bool collapse) {
  if (collapse == box.Collapsed || box.ClientAligned) return false;
  return !collapse || (box.Options & fgoCanCollapse);
}

bool SameGroup(const TCollapsingBox& box, const TCollapsingBox& other) {
  return box.GroupIndex != 0 && other.GroupIndex == box.GroupIndex;
}

TCaptionClickAction CaptionClickAction(const TCollapsingBox& box, const std::vector<TCollapsingBox>& others) {
  if (!(box.Options & fgoCanCollapse) || box.ClientAligned) return ccaNone;
  if (box.Collapsed) return ccaExpand;
  if (box.GroupIndex != 0 && (box.Options & fgoOneAlwaysExpanded)) {
    // Only a box with this box's non-zero group index that is not collapsed counts as another
    // expanded box.
    const bool anotherExpanded = std::any_of(others.begin(), others.end(), [&box](const TCollapsingBox& other) {
      return SameGroup(box, other) && !other.Collapsed;
    });
    if (!anotherExpanded) return ccaNone;
  }
  return ccaCollapse;
}

bool CollapsesOthersOnExpand(const TCollapsingBox& box) {
  return box.GroupIndex != 0 && (box.Options & fgoCollapseOther);
}

TCollapseHeights CollapsedHeights(int height, int captionBottom, bool resizeParent) {
  // Example: height 200 and caption bottom 20 give a height of 21 and a kept full height of 200;
  // with resizeParent the parent delta is -180.
  return {captionBottom + 1, height, resizeParent ? -(height - captionBottom) : 0};
}

TCollapseHeights ExpandedHeights(int fullHeight, int captionBottom, bool resizeParent) {
  // A full height never recorded (or lower than the caption) must not make
  // the box vanish: it keeps at least its collapsed height.
  const int height = std::max(fullHeight, captionBottom + 1);
  // A full height of 0 with caption bottom 20 gives 21, and a parent delta of 1 with resizeParent.
  return {height, height, resizeParent ? height - captionBottom : 0};
}
