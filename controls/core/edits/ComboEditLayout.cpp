/*
 * Computes the text rectangle, button holder, heights and popup position for an edit with a button
 * from its three border flags, using fixed pixel offsets for each border style. All results are
 * plain numbers, and callers do the drawing and placing.
 */
#include "controls/core/edits/ComboEditLayout.h"

#include <algorithm>

#include "platform/core/SystemMetrics.h"

int ComboEditBorderWidth(const TComboEditFrame& frame) {
  if (!frame.SingleBorder) return 0;
  if (!frame.Ctl3D) return 1;
  // The theme's frame is one pixel thinner than the sunken edge.
  return frame.Themed ? 1 : 2;
}

TRect ComboEditTextRect(const TComboEditFrame& frame, int width, int clientHeight, int buttonMargin) {
  int left = 0;
  int top = 0;
  int right = 0;
  if (frame.Themed && frame.SingleBorder) {
    if (frame.Ctl3D) {
      left = 1;
      top = 1;
      right = 1;
    } else {
      left = 3;
      right = -1;
    }
  } else if (frame.SingleBorder && frame.Ctl3D) {
    top = 2;
  }
  right += buttonMargin;
  // Example: width 100, buttonMargin 20 and a classic sunken edge give (0, 2, 77, clientHeight -
  // 1); the themed flat case's right of -1 widens the text by one pixel.
  return Rect(left, top, width - right - 3, clientHeight - 1);
}

TRect ButtonHolderRect(const TComboEditFrame& frame, int width, int height, int buttonWidth) {
  if (!frame.SingleBorder) return Bounds(width - buttonWidth, 0, buttonWidth, height);
  if (frame.Themed) {
    if (frame.Ctl3D) return Bounds(width - buttonWidth - 2, 0, buttonWidth, height - 2);
    return Bounds(width - buttonWidth - 1, 1, buttonWidth, height - 2);
  }
  if (frame.Ctl3D) return Bounds(width - buttonWidth - 4, 0, buttonWidth, height - 4);
  return Bounds(width - buttonWidth - 2, 2, buttonWidth, height - 4);
}

int ComboEditHeight(const TComboEditFrame& frame, int height, int fontHeight) {
  // With a one-pixel border and a 13-pixel font, a Ctl3D edit needs at least 21 pixels.
  const int extra = (frame.Ctl3D ? 8 : 6) * GetSystemMetrics(SM_CYBORDER);
  return std::max(height, fontHeight + extra);
}

int ComboEditMinHeight(const TComboEditFrame& frame, int fontHeight) {
  return fontHeight + (frame.SingleBorder ? 4 * GetSystemMetrics(SM_CYBORDER) + 1 : 0);
}

TPoint PopupOrigin(const TRect& edit, int popupWidth, int popupHeight, const TRect& workArea, TPopupAlign side) {
  int y = edit.Bottom;
  if (y + popupHeight > workArea.Bottom) y = edit.Top - popupHeight;
  const int wider = popupWidth - (edit.Right - edit.Left);
  int x = edit.Left;
  if (side == epaRight) {
    x -= wider;
    if (x < workArea.Left) x += wider;
  } else if (x + popupWidth > workArea.Right) {
    x -= wider;
  }
  // Left is applied after Right, so a popup wider than the work area starts at the work area's
  // left edge.
  x = std::max(std::min(x, workArea.Right - popupWidth), workArea.Left);
  return {x, y};
}
