/*
 * Tests three header helpers. SortArrowX places the sort arrow 19 pixels past what the header
 * shows, or returns nothing when the arrow would reach the right edge. SortArrowY centres the
 * arrow vertically, one pixel lower when themed. HeaderCaptionIndent picks how far the caption is
 * indented from the feedback, sort-arrow, theme and display-mode settings.
 */
#include <gtest/gtest.h>

#include "gridview/core/HeaderLayout.h"

namespace {

TEST(SortArrowX, NineteenPixelsAfterWhatTheHeaderShows) {
  struct Case {
    TRect header;
    TPartDisplayMode mode;
    int glyphWidth, captionWidth;
    std::optional<int> x;
  };
  // The content starts 2 pixels in; a glyph counts only in modes that show it, and dmTextAndImage
  // keeps a 2-pixel gap after the glyph even when its width is 0. The arrow needs 8 pixels before
  // the right edge: 61 + 8 = 69 fails, while 70 fits.
  const Case cases[] = {
      {{0, 0, 100, 18}, dmTextOnly, 0, 40, 61},           // 0 + 2 + 40 + 19
      {{50, 0, 150, 18}, dmTextOnly, 16, 40, 111},        // a glyph not shown does not count
      {{0, 0, 100, 18}, dmImageOnly, 16, 40, 37},         // 2 + 16 + 19
      {{0, 0, 100, 18}, dmTextAndImage, 16, 40, 79},      // 2 + 16 + 2 + 40 + 19
      {{0, 0, 100, 18}, dmTextAndImage, 0, 40, 63},       // the glyph's gap stays without a glyph
      {{0, 0, 30, 18}, dmTextOnly, 0, 40, std::nullopt},  // 30 wide, caption 40: no arrow
      {{0, 0, 69, 18}, dmTextOnly, 0, 40, std::nullopt},  // 61 + 8 reaches the right edge
      {{0, 0, 70, 18}, dmTextOnly, 0, 40, 61},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortArrowX(c.header, c.mode, c.glyphWidth, c.captionWidth), c.x)
        << c.header.Left << ".." << c.header.Right << " mode " << c.mode;
  }
}

TEST(SortArrowY, CentredOnePixelLowerThemed) {
  // The centre of 0..18 is 9, and 4 above it gives 5; themed gives 6.
  EXPECT_EQ(SortArrowY(Rect(0, 0, 50, 18), false), 5);
  EXPECT_EQ(SortArrowY(Rect(0, 0, 50, 18), true), 6);
  EXPECT_EQ(SortArrowY(Rect(0, 3, 50, 20), false), 7);  // centre 11
}

TEST(HeaderCaptionIndent, ElevenOnlyForThemedTextOnly) {
  struct Case {
    bool pressFeedback, showSortArrows, themed;
    TPartDisplayMode mode;
    int indent;
  };
  // The indent is 0 unless both press feedback and sort arrows are on; then it is 11 for themed
  // text-only headers and 2 otherwise.
  const Case cases[] = {
      {true, true, true, dmTextOnly, 11},   {true, true, true, dmTextAndImage, 2}, {true, true, true, dmImageOnly, 2},
      {true, true, false, dmTextOnly, 2},   {false, true, true, dmTextOnly, 0},    {true, false, true, dmTextOnly, 0},
      {false, false, false, dmTextOnly, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeaderCaptionIndent(c.pressFeedback, c.showSortArrows, c.themed, c.mode), c.indent)
        << c.pressFeedback << c.showSortArrows << c.themed << " mode " << c.mode;
  }
}

}  // namespace
