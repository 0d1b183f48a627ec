#pragma once
#include <cstdint>
#include <vector>

// When a group box collapses to its caption and expands again, and what
// that does to its height and its parent's, over plain descriptions of the
// boxes so that the rules run without windows.

using TglGroupBoxOptions = std::uint16_t;
inline constexpr TglGroupBoxOptions fgoCanCollapse = 1u << 0;
inline constexpr TglGroupBoxOptions fgoCollapseOther = 1u << 1;  // expanding collapses the rest of the group
inline constexpr TglGroupBoxOptions fgoFilledCaption = 1u << 2;
inline constexpr TglGroupBoxOptions fgoFluentlyCollapse = 1u << 3;  // kept; collapsing is one step
inline constexpr TglGroupBoxOptions fgoFluentlyExpand = 1u << 4;    // kept; expanding is one step
inline constexpr TglGroupBoxOptions fgoResizeParent = 1u << 5;
inline constexpr TglGroupBoxOptions fgoHideChildrenWhenCollapsed = 1u << 6;
inline constexpr TglGroupBoxOptions fgoIgnoreMouse = 1u << 7;
inline constexpr TglGroupBoxOptions fgoDelineatedText = 1u << 8;
inline constexpr TglGroupBoxOptions fgoBufferedDraw = 1u << 9;  // kept; no effect
inline constexpr TglGroupBoxOptions fgoOneAlwaysExpanded = 1u << 10;
inline constexpr TglGroupBoxOptions fgoSaveChildFocus = 1u << 11;

struct TCollapsingBox {
  TglGroupBoxOptions Options = 0;
  int GroupIndex = 0;
  bool ClientAligned = false;
  bool Collapsed = false;
};

// Whether the Collapsed setter acts: a change, never to collapsed without
// fgoCanCollapse, never on a client-aligned box (it could not expand back).
bool CollapsedSetterActs(const TCollapsingBox& box, bool collapse);

// Whether the two boxes are in one group: the same non-zero index.
bool SameGroup(const TCollapsingBox& box, const TCollapsingBox& other);

enum TCaptionClickAction { ccaNone, ccaCollapse, ccaExpand };

// What a click on the caption does, given the owner's other boxes: nothing
// without fgoCanCollapse, for a client-aligned box, or when it would
// collapse the group's last expanded box under fgoOneAlwaysExpanded.
TCaptionClickAction CaptionClickAction(const TCollapsingBox& box, const std::vector<TCollapsingBox>& others);

// Expanding with fgoCollapseOther in a group first collapses the others.
bool CollapsesOthersOnExpand(const TCollapsingBox& box);

struct TCollapseHeights {
  int Height = 0;       // the box's new height
  int FullHeight = 0;   // the expanded height kept
  int ParentDelta = 0;  // what the parent grows by (negative: shrinks)
};

// Collapsed, the box keeps its caption and one pixel; with fgoResizeParent
// the parent shrinks by the height below the caption.
TCollapseHeights CollapsedHeights(int height, int captionBottom, bool resizeParent);
// Expanded, the box takes its full height, never less than collapsed.
TCollapseHeights ExpandedHeights(int fullHeight, int captionBottom, bool resizeParent);
