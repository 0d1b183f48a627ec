/*
 * Checks that RasterizeLabelGlyphs turns a font choice into one glyph per code from 32 to 255.
 * Each glyph is a packed one-bit picture whose rows are padded to whole bytes and that sits on a
 * base line at YOrig. A larger or bolder font should light more pixels. A size that is out of
 * range should still give glyphs of a sane height. The helpers count set bits and find a glyph by
 * its character code.
 */
#include <gtest/gtest.h>

#include <bit>
#include <numeric>

#include "main/drawing/LabelGlyphs.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

// Sums the set bits of every byte, so any padding bits at the end of a row are counted as well.
int LitPixels(const LabelGlyph& glyph) {
  return std::accumulate(glyph.Bits.begin(), glyph.Bits.end(), 0,
                         [](int sum, std::uint8_t byte) { return sum + std::popcount(byte); });
}

// Uses the test environment's font family; the last field is always false here.
LabelFontChoice Choice(int size, bool bold = false) { return {TestFont().family().toStdString(), size, bold, false}; }

const LabelGlyph& Glyph(const std::vector<LabelGlyph>& glyphs, unsigned char code) {
  // Glyphs are stored from kFirstGlyphCode on, so 'X' sits at index 'X' - kFirstGlyphCode. A code
  // below the first one wraps to a huge index, which at() rejects by throwing.
  return glyphs.at(code - kFirstGlyphCode);
}

TEST(LabelGlyphs, TheCodes32To255OfWindows1250BecomeOneBitPicturesOnTheBaseLine) {
  const std::vector<LabelGlyph> glyphs = RasterizeLabelGlyphs(Choice(16));
  // 224 is 256 - 32: one glyph for each code from 32 through 255.
  ASSERT_EQ(glyphs.size(), 224u);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const LabelGlyph& g = glyphs[i];
    // Rows are rounded up to whole bytes, so a glyph 10 pixels wide takes (10 + 7) / 8 = 2 bytes
    // per row.
    EXPECT_EQ(g.Bits.size(), static_cast<std::size_t>((g.Width + 7) / 8 * g.Height));
    if (i + kFirstGlyphCode != 0xAD) {  // 0xAD: the soft hyphen
      EXPECT_GT(g.Advance, 0) << i + kFirstGlyphCode;
    }
  }
  EXPECT_EQ(LitPixels(Glyph(glyphs, ' ')), 0);
  const LabelGlyph& x = Glyph(glyphs, 'X');
  EXPECT_GT(LitPixels(x), 20);
  // 'X' stands on the base line: no ink in the rows below it.
  const int rowBytes = (x.Width + 7) / 8;
  // The loop treats the first YOrig rows of the picture as the rows under the base line.
  for (int row = 0; row < static_cast<int>(x.YOrig); ++row)
    for (int b = 0; b < rowBytes; ++b) EXPECT_EQ(x.Bits[static_cast<std::size_t>(row * rowBytes + b)], 0) << row;
  // 0xF5 is o with a double acute: the o and more.
  EXPECT_GT(LitPixels(Glyph(glyphs, 0xF5)), LitPixels(Glyph(glyphs, 'o')));
}

TEST(LabelGlyphs, ABiggerOrBolderFontLightsMorePixels) {
  const int small = LitPixels(Glyph(RasterizeLabelGlyphs(Choice(12)), '8'));
  const int big = LitPixels(Glyph(RasterizeLabelGlyphs(Choice(24)), '8'));
  const int bold = LitPixels(Glyph(RasterizeLabelGlyphs(Choice(12, true)), '8'));
  // Doubling the size roughly quadruples the area, so "more than twice" is a loose bound.
  EXPECT_GT(big, small * 2);
  EXPECT_GT(bold, small);
}

TEST(LabelGlyphs, ASizeFromABrokenSettingIsHeldToAPictureThatFitsInMemory) {
  // A zero, a negative and a huge size must each still give 224 glyphs, with heights from 1 to
  // 999.
  for (int size : {0, -5, 1'000'000}) {
    const std::vector<LabelGlyph> glyphs = RasterizeLabelGlyphs(Choice(size));
    ASSERT_EQ(glyphs.size(), 224u);
    EXPECT_GE(Glyph(glyphs, 'W').Height, 1);
    EXPECT_LT(Glyph(glyphs, 'W').Height, 1000) << size;
  }
}

}  // namespace
