#pragma once
#include <cstdint>
#include <vector>

#include "main/drawing/SceneInputs.h"

// The label font's characters: codes 32..255 of Windows-1250.
inline constexpr int kFirstGlyphCode = 32;
inline constexpr int kGlyphListCount = 224;

// One character as a 1-bit picture for glBitmap: rows from the bottom, each
// row (Width + 7) / 8 bytes, most significant bit leftmost. The raster
// position sits XOrig pixels right of its left column and YOrig rows above
// its bottom row (on the base line), and moves on by Advance.
struct LabelGlyph {
  int Width = 0;
  int Height = 0;
  float XOrig = 0;
  float YOrig = 0;
  float Advance = 0;
  std::vector<std::uint8_t> Bits;
};

// The 224 characters in the font: the face name, the size in pixels, weight
// 700 or 400, italic; drawn without antialiasing and cut at half intensity,
// as the bitmap lists hold one bit per pixel. Needs the GUI application.
std::vector<LabelGlyph> RasterizeLabelGlyphs(const LabelFontChoice& choice);
