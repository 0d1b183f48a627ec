#pragma once
#include <optional>

#include "platform/core/Geometry.h"

// Where a column header's caption, glyph and sort arrow go.

// What a header or footer shows.
enum TPartDisplayMode { dmImageOnly, dmTextAndImage, dmTextOnly };

// Room left of the caption: only a header that shows both the pressed look
// and sort arrows gets any, a themed text-only header the most.
constexpr int HeaderCaptionIndent(bool pressFeedback, bool showSortArrows, bool themed, TPartDisplayMode mode) {
  if (!pressFeedback || !showSortArrows) return 0;
  return themed && mode == dmTextOnly ? 11 : 2;
}

// The sort arrow's left edge: 19 pixels after the glyph and caption
// (glyph and caption widths as drawn, 0 for what is missing); nullopt when
// the 8-pixel arrow would reach the header's right edge.
std::optional<int> SortArrowX(const TRect& header, TPartDisplayMode mode, int glyphWidth, int captionWidth);

// The arrow's top: centred, one pixel lower on the themed header.
constexpr int SortArrowY(const TRect& header, bool themed) {
  return (header.Top + header.Bottom) / 2 - (themed ? 3 : 4);
}
