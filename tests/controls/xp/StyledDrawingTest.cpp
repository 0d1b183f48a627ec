/*
 * Tests for the free drawing functions: gradient fills, gradient text, bevel boxes, styled text,
 * glyph drawing and replacing one colour in a bitmap. Each test draws through Drawn onto a fresh
 * RGB32 picture filled with a ground colour, then checks single pixels with At or whole pixel sets
 * with PixelsOf. Gradient builds an active gradient from an orientation and two colours. Comparing
 * pixel sets lets a test check exactly where a shifted or clipped drawing lands.
 */
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/appearance/StyledDrawing.h"
#include "controls/core/appearance/GradientStripes.h"
#include "platform/QtColors.h"

namespace {

// Draws on a w x h picture filled with the ground colour.
QImage Drawn(int w, int h, TColor ground, const std::function<void(Canvas&)>& draw) {
  // RGB32 has no alpha channel, so each pixel compares as a plain colour.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ToQColor(ground));
  QPainter painter(&image);
  Canvas canvas(painter);
  draw(canvas);
  return image;
}

// Converts to TColor so results compare directly with constants such as clWhite.
TColor At(const QImage& image, int x, int y) { return ToTColor(image.pixelColor(x, y)); }

// Scans the whole picture and returns every position whose colour matches exactly.
std::set<std::pair<int, int>> PixelsOf(const QImage& image, TColor color) {
  std::set<std::pair<int, int>> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (At(image, x, y) == color) pixels.insert({x, y});
    }
  }
  return pixels;
}

// Only active, orientation and the two colours are set; every other field keeps its default.
TVcgGradient Gradient(TglGradientDir orientation, TColor from, TColor to) {
  TVcgGradient gradient;
  gradient.SetActive(true);
  gradient.SetOrientation(orientation);
  gradient.SetFromColor(from);
  gradient.SetToColor(to);
  return gradient;
}

TEST(StyledDrawing, GradientFills) {
  const TVcgGradient rows = Gradient(fgdHorizontal, clBlack, RGB(0, 0, 254));
  // An fgdHorizontal gradient changes from row to row: in the 4 x 3 picture, row 0 is black, row 1
  // is (0, 0, 127), which is halfway to 254, and row 2 is (0, 0, 254), whatever the column.
  const QImage solid = Drawn(4, 3, clWhite, [&](Canvas& c) { DrawGradientFill(c, rows, {0, 0, 4, 3}, 1, psSolid); });
  EXPECT_EQ(At(solid, 0, 0), clBlack);
  EXPECT_EQ(At(solid, 3, 1), RGB(0, 0, 127));
  EXPECT_EQ(At(solid, 2, 2), RGB(0, 0, 254));

  TVcgGradient hatched = rows;
  hatched.SetBrushStyle(bsHorizontal);
  const QImage lines = Drawn(16, 16, clWhite, [&](Canvas& c) {
    DrawGradientFill(c, hatched, {0, 0, 16, 16}, 1, psSolid);
  });
  int ground = 0;
  // Counts the white pixels down column 5, which lie between the hatch lines.
  for (int y = 0; y < 16; ++y) ground += At(lines, 5, y) == clWhite;
  EXPECT_GT(ground, 0) << "a hatch leaves the ground between its lines";
  EXPECT_LT(ground, 16);

  TVcgGradient clear = rows;
  clear.SetBrushStyle(bsClear);
  const QImage nothing = Drawn(4, 3, clWhite, [&](Canvas& c) { DrawGradientFill(c, clear, {0, 0, 4, 3}, 1, psSolid); });
  EXPECT_EQ(PixelsOf(nothing, clWhite).size(), 12u) << "a clear brush fills nothing";

  // Diagonals cover every pixel of the rectangle and nothing outside it.
  const TVcgGradient bias = Gradient(fgdLeftBias, clBlack, clBlack);
  // The rectangle {1, 1, 7, 5} covers x 1 to 6 and y 1 to 4, which is 24 pixels, and exactly those
  // must turn black.
  const QImage diagonal = Drawn(8, 6, clWhite, [&](Canvas& c) { DrawGradientFill(c, bias, {1, 1, 7, 5}, 1, psSolid); });
  std::set<std::pair<int, int>> inside;
  for (int y = 1; y < 5; ++y) {
    for (int x = 1; x < 7; ++x) inside.insert({x, y});
  }
  EXPECT_EQ(PixelsOf(diagonal, clBlack), inside);

  // The pen style shows in the diagonals: broken styles leave ground between them.
  const struct {
    TPenStyle style;
    bool someGround;
    bool someLine;
  } pens[] = {{psSolid, false, true}, {psDash, true, true}, {psDot, true, true}, {psClear, true, false}};
  for (const auto& pen : pens) {
    SCOPED_TRACE(pen.style);
    const QImage styled =
        Drawn(30, 30, clWhite, [&](Canvas& c) { DrawGradientFill(c, bias, {0, 0, 30, 30}, 1, pen.style); });
    EXPECT_EQ(!PixelsOf(styled, clWhite).empty(), pen.someGround);
    EXPECT_EQ(!PixelsOf(styled, clBlack).empty(), pen.someLine);
  }
}

// Each pixel row of the text has the colour of its place down the
// rectangle: red at the top, blue at the bottom, in 16 steps.
TEST(StyledDrawing, GradientTextChangesColourDownItsRows) {
  QWidget control;
  const TVcgGradient rows = Gradient(fgdHorizontal, RGB(255, 0, 0), RGB(0, 0, 255));
  const auto draw = [&](const TVcgGradient& gradient) {
    return Drawn(40, 16, clWhite, [&](Canvas& c) {
      c.Font = TFont(control.font(), clBlack);
      GradientText(c, gradient, {0, 0, 40, 16}, "IIII", DT_SINGLELINE);
      EXPECT_EQ(c.Font.Color, clBlack) << "the canvas keeps its font colour";
    });
  };
  const QImage text = draw(rows);
  int textPixels = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (At(text, x, y) == clWhite) continue;
      ++textPixels;
      // Every non-ground pixel in row y must have the colour of step y out of 16 between the two
      // gradient colours.
      EXPECT_EQ(At(text, x, y), GradientStepColor(RGB(255, 0, 0), RGB(0, 0, 255), y, 16)) << x << "," << y;
    }
  }
  EXPECT_GT(textPixels, 0);
  TVcgGradient plain = rows;
  // An inactive gradient draws the text in the canvas font's black.
  plain.SetActive(false);
  EXPECT_FALSE(PixelsOf(draw(plain), clBlack).empty()) << "inactive: the font's colour";
}

TEST(StyledDrawing, BevelBoxColoursAndFill) {
  TRect inside;
  const QImage box = Drawn(6, 6, clBlack, [&](Canvas& c) {
    // Two bevels take one pixel each from every side, so {0, 0, 6, 6} leaves {2, 2, 4, 4} to be
    // filled with red.
    inside = DrawBevelBox(c, {0, 0, 6, 6}, fsdAllSides, bvLowered, bvRaised, false, clRed, false);
  });
  EXPECT_EQ(inside, (TRect{2, 2, 4, 4}));
  const TColor h = ColorToRGB(clBtnHighlight);
  const TColor s = ColorToRGB(clBtnShadow);
  EXPECT_EQ(At(box, 0, 3), h);
  EXPECT_EQ(At(box, 1, 3), s);
  EXPECT_EQ(At(box, 4, 3), h);
  EXPECT_EQ(At(box, 5, 3), s);
  EXPECT_EQ(At(box, 2, 2), clRed);
  const QImage bold = Drawn(6, 6, clBlack, [&](Canvas& c) {
    DrawBevelBox(c, {0, 0, 6, 6}, fsdAllSides, bvSpace, bvNone, true, clRed, true);
  });
  // With bold set, the outer ring is drawn in the dark 3D shadow colour.
  EXPECT_EQ(At(bold, 0, 3), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(At(bold, 1, 3), s);
  EXPECT_EQ(At(bold, 2, 2), clBlack) << "transparent: the inside is left";
}

TEST(StyledDrawing, StyledTextPasses) {
  QWidget control;
  const auto draw = [&](TglTextStyle style) {
    return Drawn(40, 20, clWhite, [&](Canvas& c) {
      c.Font = TFont(control.font(), clGreen);
      // In the checks below, blue shows up as the shadow, red as the highlight and black as the
      // face.
      DrawStyledText(c, 5, 2, TFont(control.font()), nullptr, clBlue, clRed, clYellow, clBlack, false, style, "Il",
                     {0, 0, 40, 20});
      EXPECT_EQ(c.Font.Color, clGreen) << "the canvas keeps its font";
    });
  };
  // Moves every pixel by d both across and down.
  const auto shifted = [](const std::set<std::pair<int, int>>& pixels, int d) {
    std::set<std::pair<int, int>> moved;
    for (const auto& [x, y] : pixels) moved.insert({x + d, y + d});
    return moved;
  };
  // The plain pass shows where the face pixels of the letters lie.
  const std::set<std::pair<int, int>> face = PixelsOf(draw(fstNone), clBlack);
  ASSERT_FALSE(face.empty());
  const QImage pushed = draw(fstPushed);
  EXPECT_EQ(PixelsOf(pushed, clBlue), face) << "pushed: the shadow in place";
  EXPECT_TRUE(PixelsOf(pushed, clBlack).empty()) << "pushed has no face";
  // Each red pixel must lie on the face moved by 1, but not every moved face pixel is red, because
  // the blue shadow is drawn over some of them.
  for (const auto& p : PixelsOf(pushed, clRed)) EXPECT_TRUE(shifted(face, 1).count(p)) << "the highlight one down";
  const QImage raised = draw(fstRaised);
  EXPECT_EQ(PixelsOf(raised, clBlack), shifted(face, 1)) << "raised: the face at 1";
  // The clipping rectangle is only 6 pixels high, so no text may appear from row 6 down.
  const QImage clipped = Drawn(40, 20, clWhite, [&](Canvas& c) {
    DrawStyledText(c, 5, 2, TFont(control.font()), nullptr, clBlue, clRed, clYellow, clBlack, false, fstNone, "Il",
                   {0, 0, 40, 6});
  });
  for (const auto& [x, y] : PixelsOf(clipped, clBlack)) EXPECT_LT(y, 6) << "clipped to the rectangle";
}

// A 4 x 4 glyph in the key colour with green on the diagonal at (1, 1) and (2, 2).
QImage Glyph() {
  QImage glyph(4, 4, QImage::Format_RGB32);
  glyph.fill(qRgb(255, 0, 255));
  glyph.setPixel(1, 1, qRgb(0, 128, 0));
  glyph.setPixel(2, 2, qRgb(0, 128, 0));
  return glyph;
}

TEST(StyledDrawing, Glyphs) {
  const TColor key = RGB(255, 0, 255);
  const TColor green = RGB(0, 128, 0);
  const struct {
    const char* name;
    bool transparent;
    TglDrawState state;
    TglFitMode fit;
    // Each probe is a picture position and the colour expected there after drawing into {2, 3, 14,
    // 9} with offset (1, 1); the glyph's origin lands at (3, 4), so green (1, 1) lands at (4, 5).
    // Stretched to 12 x 6, the glyph ends at (14, 9); proportional takes the smaller ratio, 6 / 4
    // = 1.5 against 12 / 4 = 3, which makes it 6 x 6, so it ends at (8, 9).
    std::vector<std::pair<TPoint, TColor>> probes;
  } cases[] = {
      {"plain copy at the offset", false, fdsNormal, fmNone, {{{3, 4}, key}, {{4, 5}, green}, {{7, 8}, clWhite}}},
      {"transparent", true, fdsNormal, fmNone, {{{3, 4}, clWhite}, {{4, 5}, green}}},
      {"disabled: the shape embossed",
       true,
       fdsDisabled,
       fmNone,
       {{{4, 5}, ColorToRGB(clBtnShadow)}, {{6, 7}, ColorToRGB(clBtnHighlight)}, {{3, 4}, clWhite}}},
      {"stretched to the rectangle", false, fdsNormal, fmStretch, {{{14, 9}, key}, {{15, 10}, clWhite}}},
      {"proportional: the smaller ratio",
       false,
       fdsNormal,
       fmProportional,
       {{{8, 9}, key}, {{9, 9}, clWhite}, {{8, 10}, clWhite}}},
  };
  for (const auto& c : cases) {
    const QImage image = Drawn(20, 20, clWhite, [&](Canvas& canvas) {
      DrawGlyph(canvas, Glyph(), {2, 3, 14, 9}, 1, 1, c.transparent, key, c.state, c.fit);
    });
    for (const auto& [at, color] : c.probes)
      EXPECT_EQ(At(image, at.X, at.Y), color) << c.name << " " << at.X << "," << at.Y;
  }
  // Drawing an empty image changes nothing, so all 16 pixels stay white.
  const QImage empty = Drawn(4, 4, clWhite, [](Canvas& canvas) {
    DrawGlyph(canvas, QImage(), {0, 0, 4, 4}, 0, 0, false, clWhite, fdsDisabled, fmStretch);
  });
  EXPECT_EQ(PixelsOf(empty, clWhite).size(), 16u);
}

TEST(StyledDrawing, RecolouringOneColour) {
  QImage glyph = Glyph();
  // Only pixels of exactly the given colour are changed, so the key-coloured corner stays as it
  // was.
  ReplaceBitmapColor(glyph, RGB(0, 128, 0), clRed);
  EXPECT_EQ(glyph.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(glyph.pixel(0, 0), qRgb(255, 0, 255));
}

}  // namespace
