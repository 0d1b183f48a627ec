/*
 * Places the sort arrow after a header's glyph and caption.
 */
#include "gridview/core/HeaderLayout.h"

std::optional<int> SortArrowX(const TRect& header, TPartDisplayMode mode, int glyphWidth, int captionWidth) {
  int offset = 0;
  switch (mode) {
    case dmImageOnly:
      offset = glyphWidth;
      break;
    case dmTextAndImage:
      offset = glyphWidth + 2 + captionWidth;
      break;
    case dmTextOnly:
      offset = captionWidth;
      break;
  }
  // With a left of 100 and a 40-pixel text-only caption, 100 + 2 + 40 + 19 = 161.
  const int x = header.Left + 2 + offset + 19;
  if (x + 8 >= header.Right) return std::nullopt;
  return x;
}
