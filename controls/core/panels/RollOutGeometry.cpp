/*
 * Geometry of a roll-out panel whose button strip runs along the top or left edge: the sizes
 * stored per state, the strip's click and paint rectangles, and where its image, caption and
 * children go. StoreRollOutSize and RollOutSizeFor write and read the same fields, only the
 * dimension across the strip.
 */
#include "controls/core/panels/RollOutGeometry.h"

void StoreRollOutSize(RollOutSizes& sizes, TVcPlacement placement, bool collapsed, RollOutSize size) {
  if (placement == plLeft) {
    (collapsed ? sizes.CollapsedWidth : sizes.ExpandedWidth) = size.Width;
  } else {
    (collapsed ? sizes.CollapsedHeight : sizes.ExpandedHeight) = size.Height;
  }
}

RollOutSize RollOutSizeFor(const RollOutSizes& sizes, TVcPlacement placement, bool collapsed, RollOutSize current) {
  if (placement == plLeft) current.Width = collapsed ? sizes.CollapsedWidth : sizes.ExpandedWidth;
  if (placement == plTop) current.Height = collapsed ? sizes.CollapsedHeight : sizes.ExpandedHeight;
  return current;
}

TRect RollOutButtonRect(TVcPlacement placement, int buttonHeight, RollOutSize size) {
  // Inset by one pixel on every side; buttonHeight is the strip's extent across.
  if (placement == plLeft) return Rect(1, 1, buttonHeight - 1, size.Height - 1);
  return Rect(1, 1, size.Width - 1, buttonHeight - 1);
}

TRect RollOutStripRect(TVcPlacement placement, int buttonHeight, int bevelWidth, RollOutSize size) {
  const int b = bevelWidth;
  if (placement == plLeft) return Rect(b, b, buttonHeight + b, size.Height - b);
  return Rect(b, b, size.Width - b, buttonHeight + b);
}

TPoint RollOutChildOrigin(TVcPlacement placement, int buttonHeight, int childOffset) {
  if (placement == plLeft) return {childOffset + buttonHeight, 0};
  return {childOffset, buttonHeight};
}

TPoint RollOutImagePosition(TVcPlacement placement, int buttonHeight, int bevelWidth, int offset, int imageWidth,
                            int imageHeight) {
  const int b = bevelWidth;
  if (placement == plLeft) return {(buttonHeight - imageWidth) / 2 + b, offset + b};
  return {offset + b, (buttonHeight - imageHeight) / 2 + b};
}

TRect RollOutTextRect(TVcPlacement placement, const TRect& strip, int bevelWidth, int offset, int imageExtent,
                      int textHeight) {
  const int b = bevelWidth;
  TRect r = strip;
  if (placement == plLeft) {
    r.Top = imageExtent + 2 * offset + b;
    // With a strip 20 wide, text 14 high and a bevel of 2, the caption's left lies 17 + 1 past the
    // strip's left.
    r.Left = strip.Left + (textHeight + strip.Width()) / 2 + b / 2;
    return r;
  }
  r.Left = imageExtent + 2 * offset + b;
  // The top moves up by half of what the text is taller than the strip, then down by half the
  // bevel.
  r.Top = r.Top - (textHeight - strip.Height()) / 2 + b / 2;
  return r;
}
