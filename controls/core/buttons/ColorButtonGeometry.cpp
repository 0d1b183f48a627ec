/*
 * Pure geometry for the colour button: clamps its size and splits it into halves, places the
 * drop-down form on the screen, and stacks the optional drag bar above the colour panel.
 */
#include "controls/core/buttons/ColorButtonGeometry.h"

#include <algorithm>

ColorButtonSize AdjustColorButtonSize(int width, int height, int arrowWidth) {
  ColorButtonSize size{width, height, std::max(arrowWidth, kMinArrowWidth), {}, {}};
  // The width is raised so the colour half keeps 23 pixels after the arrow: width 30 with arrow 13
  // becomes 36.
  if (size.Width - size.ArrowWidth < kMinMainWidth) size.Width = size.ArrowWidth + kMinMainWidth;
  size.Height = std::max(size.Height, kMinColorButtonHeight);
  size.Main = Rect(0, 0, size.Width - size.ArrowWidth, size.Height);
  size.Arrow = Bounds(size.Main.Right, 0, size.ArrowWidth, size.Height);
  return size;
}

TPoint PlaceDropDown(TPoint anchor, int buttonHeight, int formWidth, int formHeight, const TRect& screen) {
  TPoint at{anchor.X, anchor.Y + buttonHeight};
  if (at.X + formWidth > screen.Right) at.X = screen.Right - formWidth;
  // Flipping above puts the form's bottom at the anchor's y. The final max then pulls a form
  // taller than the space above down to the screen top.
  if (at.Y + formHeight > screen.Bottom) at.Y = anchor.Y - formHeight;
  return {std::max(at.X, screen.Left), std::max(at.Y, screen.Top)};
}

ColorFormLayout LayOutColorForm(int panelWidth, int panelHeight, bool barShown, int barHeight, int barSpace) {
  const int above = barShown ? 2 * barSpace + barHeight : 0;
  // Shown, a bar height of 7 and space of 3 reserve 13 pixels: the bar covers y 3..10 and the
  // panel starts at y 14. Hidden, nothing is reserved and the panel starts at y 1.
  return {panelWidth, panelHeight + above, barShown, Bounds(0, barSpace, panelWidth, barHeight), {0, above + 1}};
}
