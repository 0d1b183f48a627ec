#pragma once
#include <array>

// The glyph of an ellipsis button: three 2 x 2 dots on a one-bit bitmap
// 4 high, as wide as the button less its 3-pixel frames (at least 1).
struct TEllipsisGlyph {
  int Width = 1;
  static constexpr int kHeight = 4;
  static constexpr int kDotSize = 2;
  static constexpr int kDotTop = 1;
  // The dots' left columns; may lie outside a very narrow glyph.
  std::array<int, 3> DotLeft{};
};

TEllipsisGlyph EllipsisGlyphFor(int buttonWidth);
