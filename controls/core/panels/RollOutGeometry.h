#pragma once
#include "platform/core/Geometry.h"

// The sizes and parts of a roll-out panel: a button strip along its top
// (or left) edge, and a collapsed and an expanded size.

enum TVcPlacement { plTop, plLeft };

// Only the dimension across the strip changes with the state: the width
// of a left strip, the height of a top strip.
struct RollOutSizes {
  int CollapsedWidth = 22;
  int CollapsedHeight = 22;
  int ExpandedWidth = 145;
  int ExpandedHeight = 170;
};

struct RollOutSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const RollOutSize&, const RollOutSize&) = default;
};

// The panel took this size: it becomes the size of its present state.
void StoreRollOutSize(RollOutSizes& sizes, TVcPlacement placement, bool collapsed, RollOutSize size);
// The size the state asks for, the other dimension unchanged.
RollOutSize RollOutSizeFor(const RollOutSizes& sizes, TVcPlacement placement, bool collapsed, RollOutSize current);

// Where a click toggles the panel (grown by one pixel for the test).
TRect RollOutButtonRect(TVcPlacement placement, int buttonHeight, RollOutSize size);
// The strip as painted inside the bevel.
TRect RollOutStripRect(TVcPlacement placement, int buttonHeight, int bevelWidth, RollOutSize size);
// How far the children's area starts from the left and the top.
TPoint RollOutChildOrigin(TVcPlacement placement, int buttonHeight, int childOffset);

// The strip's image, when there is an image list.
TPoint RollOutImagePosition(TVcPlacement placement, int buttonHeight, int bevelWidth, int offset, int imageWidth,
                            int imageHeight);
// The caption's rectangle: after the image (or the offset alone), centred
// across the strip; a left strip's caption runs downwards from it.
// imageExtent is the image's width (top strip) or height (left strip), 0
// without images.
TRect RollOutTextRect(TVcPlacement placement, const TRect& strip, int bevelWidth, int offset, int imageExtent,
                      int textHeight);
