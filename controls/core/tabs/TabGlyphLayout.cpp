/*
 * Splits a tab rectangle into an image cell and a caption rectangle by the glyph's side, and for
 * image-above or image-below layouts with a caption adds a divider line across the middle.
 */
#include "controls/core/tabs/TabGlyphLayout.h"

TabParts LayOutTabParts(const TRect& tab, TButtonLayout layout, bool hasImage, int imageWidth, bool divider,
                        bool hasCaption, bool active) {
  TabParts parts;
  parts.Text = tab;
  if (!hasImage) return parts;
  TRect image = tab;
  // One half serves both the stacked split and the divider's Y. Example: a tab at 0..60 wide with
  // a 16-pixel image on the left gets image 4..24 and caption 24..60.
  const int half = tab.Height() / 2;
  switch (layout) {
    case blGlyphLeft:
      image.Left += 4;
      image.Right = image.Left + imageWidth + 4;
      parts.Text.Left = image.Right;
      break;
    case blGlyphRight:
      image.Right -= 4;
      image.Left = image.Right - imageWidth - 4;
      parts.Text.Right = image.Left;
      break;
    case blGlyphTop:
      image.Bottom -= half;
      parts.Text.Top = image.Bottom;
      break;
    case blGlyphBottom:
      image.Top += half;
      parts.Text.Bottom = image.Top;
      break;
  }
  parts.Image = image;
  const bool stacked = layout == blGlyphTop || layout == blGlyphBottom;
  if (stacked && divider && hasCaption) {
    // The inset is 5 on the active tab and 4 otherwise.
    const int inset = 4 + (active ? 1 : 0);
    parts.Divider = TabDivider{tab.Top + half, tab.Left + inset, tab.Right - inset};
  }
  return parts;
}
