#include "controls/core/edits/EllipsisGlyph.h"

#include <algorithm>

TEllipsisGlyph EllipsisGlyphFor(int buttonWidth) {
  TEllipsisGlyph glyph;
  glyph.Width = std::max(1, buttonWidth - 6);
  // The gap between the dots grows with the glyph, from 1 to 3; the dots
  // are centred (halves rounded toward zero).
  const int spare = glyph.Width - 6;
  const int gap = std::clamp(spare / 2, 1, 3);
  const int first = (spare - 2 * gap) / 2;
  glyph.DotLeft = {first, first + gap + 2, first + 2 * gap + 4};
  return glyph;
}
