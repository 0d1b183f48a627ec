#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <initializer_list>

#include "controls/flat/SpinButton.h"
#include "controls/flat/SpinGlyph.h"
#include "platform/QtColors.h"
#include "tests/controls/flat/FlatTestSupport.h"

namespace {

constexpr int kCell = 5;

// Cells of 5 x 5 side by side, each a 3 x 3 square of its colour on a
// magenta ground (the bitmap's bottom-left pixel).
QImage Strip(std::initializer_list<TColor> cells) {
  QImage strip(kCell * static_cast<int>(cells.size()), kCell, QImage::Format_RGB32);
  strip.fill(ToQColor(clFuchsia));
  int left = 0;
  for (TColor color : cells) {
    for (int y = 1; y < 4; ++y)
      for (int x = 1; x < 4; ++x) strip.setPixel(left + x, y, ToQColor(color).rgb());
    left += kCell;
  }
  return strip;
}

// The glyph drawn at (0, 0) on a button face.
QImage Drawn(const SpinGlyph& glyph, bool enabled, bool down) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(ToQColor(clBtnFace));
  QPainter painter(&image);
  Canvas canvas(painter);
  glyph.Draw(canvas, 0, 0, enabled, down);
  return image;
}

// Each look takes its own image where the strip has one: up, disabled,
// down in this order; the down look falls back to up, the disabled look of
// a single image is embossed.
TEST(SpinGlyph, EachLookTakesItsImageOrFallsBack) {
  struct Case {
    int numGlyphs;
    bool enabled, down;
    TColor centre, lowerRight;  // at (2, 2) and (4, 4)
  };
  const Case cases[] = {
      {1, true, false, clRed, clBtnFace},
      {1, true, true, clRed, clBtnFace},
      {1, false, false, clBtnShadow, clBtnHighlight},
      {2, false, false, clLime, clBtnFace},
      {2, true, true, clRed, clBtnFace},
      {3, true, true, clBlue, clBtnFace},
      {3, false, true, clLime, clBtnFace},
      {4, true, false, clRed, clBtnFace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.numGlyphs << " images, enabled " << c.enabled << ", down "
                                    << c.down);
    SpinGlyph glyph;
    glyph.SetBitmap(Strip({clRed, clLime, clBlue, clYellow}).copy(0, 0, kCell * c.numGlyphs, kCell));
    glyph.SetNumGlyphs(c.numGlyphs);
    EXPECT_EQ(glyph.ImageSize(), QSize(kCell, kCell));
    const QImage image = Drawn(glyph, c.enabled, c.down);
    EXPECT_EQ(Pixel(image, 2, 2), ColorToRGB(c.centre));
    EXPECT_EQ(Pixel(image, 4, 4), ColorToRGB(c.lowerRight));
    EXPECT_EQ(Pixel(image, 0, 0), ColorToRGB(clBtnFace)) << "the ground colour is left out";
  }
}

TEST(SpinGlyph, NumGlyphsStaysWithinOneToFour) {
  SpinGlyph glyph;
  EXPECT_EQ(glyph.ImageSize(), QSize()) << "no bitmap, nothing to draw";
  glyph.SetBitmap(Strip({clRed, clLime, clBlue, clYellow}));
  glyph.SetNumGlyphs(0);
  EXPECT_EQ(glyph.NumGlyphs(), 1);
  EXPECT_EQ(glyph.ImageSize(), QSize(4 * kCell, kCell));
  glyph.SetNumGlyphs(7);
  EXPECT_EQ(glyph.NumGlyphs(), 4);
  EXPECT_EQ(glyph.ImageSize(), QSize(kCell, kCell));
}

// A picture with an alpha channel leaves out its transparent pixels, not
// the colour of its bottom-left one.
TEST(SpinGlyph, AlphaChannelMarksTheLeftOutPixels) {
  QImage picture(kCell, kCell, QImage::Format_ARGB32);
  picture.fill(qRgba(0, 0, 0, 0));
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 4; ++x) picture.setPixel(x, y, qRgba(0, 0, 0, 255));
  SpinGlyph glyph;
  glyph.SetBitmap(picture);
  const QImage image = Drawn(glyph, true, false);
  EXPECT_EQ(Pixel(image, 2, 2), clBlack);
  EXPECT_EQ(Pixel(image, 0, 4), ColorToRGB(clBtnFace));
}

// The halves of a 20 x 25 spin button are 20 x 12 and 20 x 14; the 7 x 5
// default arrows sit at (6, 3) and (6, 4): the up one's tip at (9, 4) over
// its base on row 6, the down one's tip at (9, 7) under its base on row 5.
TEST(SpinButtonGlyphs, DefaultArrowsAndTheirDisabledLook) {
  TflSpinButton button;
  button.resize(20, 25);
  button.show();
  EXPECT_EQ(button.UpNumGlyphs(), 1);
  EXPECT_EQ(button.DownNumGlyphs(), 1);
  QImage up = button.UpButton()->grab().toImage();
  EXPECT_EQ(Pixel(up, 9, 4), clBlack);
  EXPECT_EQ(Pixel(up, 7, 6), clBlack);
  EXPECT_EQ(Pixel(up, 7, 4), ColorToRGB(clBtnFace));
  const QImage down = button.DownButton()->grab().toImage();
  EXPECT_EQ(Pixel(down, 9, 7), clBlack);
  EXPECT_EQ(Pixel(down, 7, 5), clBlack);
  EXPECT_EQ(Pixel(down, 7, 7), ColorToRGB(clBtnFace));

  button.setEnabled(false);
  up = button.UpButton()->grab().toImage();
  EXPECT_EQ(Pixel(up, 9, 4), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel(up, 12, 7), ColorToRGB(clBtnHighlight)) << "embossed";
}

TEST(SpinButtonGlyphs, OwnGlyphsShowUntilAnEmptyOneBringsTheArrowBack) {
  TflSpinButton button;
  button.resize(20, 25);
  button.show();
  button.SetDownGlyph(Strip({clRed, clLime, clBlue}));
  button.SetDownNumGlyphs(3);
  SpinArrowButton* half = button.DownButton();
  const QPoint centre((half->width() - kCell) / 2 + 2, (half->height() - kCell) / 2 + 2);
  EXPECT_EQ(Pixel(half->grab().toImage(), centre.x(), centre.y()), clRed);
  half->setDown(true);
  EXPECT_EQ(Pixel(half->grab().toImage(), centre.x() + 1, centre.y() + 1), clBlue)
      << "pressed: one pixel off";
  half->setDown(false);

  button.SetDownGlyph(QImage());
  EXPECT_EQ(button.DownNumGlyphs(), 1);
  EXPECT_EQ(button.DownGlyph().size(), QSize(7, 5));
  EXPECT_EQ(Pixel(half->grab().toImage(), 9, 7), clBlack);
  EXPECT_EQ(button.UpGlyph().size(), QSize(7, 5)) << "the other half keeps its glyph";
}

}  // namespace
