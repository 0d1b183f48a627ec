/*
 * Derives the colour panel's size and every cell and button rectangle from the properties' margins
 * and sizes, and looks colours up in the fixed palette.
 */
#include "controls/core/buttons/ColorPanelLayout.h"

#include <algorithm>

ColorPanelGeometry LayOutColorPanel(const TVcOfficeColorPanelProperties& p) {
  ColorPanelGeometry g;
  const int wideButtons = (p.ShowAutoButton() ? 1 : 0) + (p.ShowOtherButton() ? 1 : 0);
  // With the defaults (margin 7, size 18, space 0) the width is 14 + 8 * 18 = 158. With both
  // buttons the height is 2 + 4 + 4 + 4 + 5 * 18 + 2 * 22 = 148.
  g.Width = 2 * p.HorizontalMargin() + kColorColumns * p.ColorSize() + (kColorColumns - 1) * p.ColorSpace();
  g.Height = p.TopMargin() + p.BottomMargin() + p.ColorSpaceTop() + p.ColorSpaceBottom() + kColorRows * p.ColorSize() +
             (kColorRows - 1) * p.ColorSpace() + wideButtons * p.ButtonHeight();

  g.AutoShown = p.ShowAutoButton();
  g.AutoButton = Bounds(p.HorizontalMargin(), p.TopMargin(), g.Width - 2 * p.HorizontalMargin(), p.ButtonHeight());
  const int x0 = g.AutoButton.Left;
  // The Automatic rectangle is always computed, so its left edge and width serve the grid and the
  // Other button even when it is hidden.
  const int y0 = g.AutoShown ? g.AutoButton.Bottom : 0;

  const int pitch = p.ColorSize() + p.ColorSpace();
  for (int i = 0; i < kColorCount; ++i) {
    // Cells fill row by row: cell i is in column i % 8 and row i / 8, one pitch apart, so cell 9
    // is column 1 of row 1.
    g.Colors[static_cast<std::size_t>(i)] =
        Bounds(x0 + i % kColorColumns * pitch, y0 + p.ColorSpaceTop() + i / kColorColumns * pitch, p.ColorSize(),
               p.ColorSize());
  }

  g.OtherShown = p.ShowOtherButton();
  // The Other button hangs below the last cell, so it follows the grid's position whether or not
  // Automatic shows.
  g.OtherButton = Bounds(g.AutoButton.Left, g.Colors.back().Top + p.ColorSize() + p.ColorSpaceBottom(),
                         g.AutoButton.Width(), p.ButtonHeight());
  return g;
}

int ColorCellOf(TColor color) {
  // Compares the whole TColor, so a colour must equal an entry exactly to be found.
  const auto found = std::find(kOfficeColors.begin(), kOfficeColors.end(), color);
  return found == kOfficeColors.end() ? -1 : static_cast<int>(found - kOfficeColors.begin());
}
