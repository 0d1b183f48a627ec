/*
 * Tests of the grid's drawing helpers, each painting into a small image through Paint and then
 * reading single pixels back with PixelAt or taking the bounding box of what was drawn with Ink.
 * Expected colours are mostly system colours, which Rgb turns into the plain values the image
 * holds; a pixel the helper should leave alone is expected in clWhite, the background the painted
 * images start from. Buttons, indicators, gradients, focus frames and text are checked on an
 * off-screen canvas, while the alpha tests also grab a real window to see that drawing reads what
 * lies under a child widget.
 */
#include <QWidget>

#include <gtest/gtest.h>

#include "gridview/core/AlphaBlend.h"
#include "gridview/painting/AlphaBitmap.h"
#include "gridview/painting/DrawProvider.h"
#include "gridview/painting/GraphicsProvider.h"
#include "tests/platform/CanvasTestSupport.h"

namespace {

// ExpectPixels and the arrow search compare against this, since a system colour such as clBtnFace
// is not the value a pixel holds.
TColor Rgb(TColor c) { return ColorToRGB(c); }

// One expected colour at one pixel of the painted image.
struct Probe {
  int x, y;
  TColor color;
};

// EXPECT rather than ASSERT, so every wrong probe is reported with its coordinates, not just the
// first.
void ExpectPixels(const QImage& image, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) {
    EXPECT_EQ(PixelAt(image, p.x, p.y), Rgb(p.color)) << "at " << p.x << "," << p.y;
  }
}

// The rectangle's right and bottom edges are drawn one pixel inside it: for Rect(3, 2, 23, 12) the
// shadow lies at x 22 and y 11, while the highlight on the left runs down to y 12.
TEST(DrawButton, RaisedFacePixelByPixel) {
  // (3, 2)-(23, 12): the recipe measured from the rectangle's own left edge.
  const QImage image =
      Paint(30, 16, [](Canvas& canvas) { TDrawProvider::DrawButton(canvas, Rect(3, 2, 23, 12), false, false, false); });
  // The last row holds pixels just outside the frame, which must stay the white background.
  ExpectPixels(image,
               {
                   {3, 2, clBtnHighlight}, {3, 11, clBtnHighlight}, {3, 12, clBtnHighlight},  // left edge, one below
                   {5, 2, clBtnHighlight}, {20, 2, clBtnHighlight},                           // top edge
                   {4, 2, clBtnFace},      {21, 2, clBtnFace},                                // top corners
                   {22, 2, clBtnShadow},   {22, 11, clBtnShadow},                             // right edge
                   {5, 11, clBtnShadow},   {20, 11, clBtnShadow},                             // bottom edge
                   {4, 11, clBtnFace},     {21, 11, clBtnFace},                               // bottom corners
                   {10, 6, clBtnFace},     {4, 3, clBtnFace},                                 // inside
                   {22, 12, clWhite},      {4, 12, clWhite},        {23, 5, clWhite},        {3, 1, clWhite},
               });
}

TEST(DrawButton, PressedDisabledAndDropArrow) {
  const QImage pressed =
      Paint(20, 10, [](Canvas& canvas) { TDrawProvider::DrawButton(canvas, Rect(0, 0, 20, 10), true, false, false); });
  // Pressed, the right and bottom edges turn to the window-frame colour while the top-left corner
  // keeps the highlight.
  ExpectPixels(pressed, {{0, 0, clBtnHighlight},
                         {19, 0, clWindowFrame},
                         {0, 9, clWindowFrame},
                         {19, 9, clWindowFrame},
                         {5, 5, clBtnFace}});

  const QImage arrow =
      Paint(30, 20, [](Canvas& canvas) { TDrawProvider::DrawButton(canvas, Rect(0, 0, 30, 20), false, false, true); });
  // Six wide, eleven tall, centred: from (12, 5) to the tip at (17, 10).
  QRect ink;
  // Every pixel in clWindowText widens the box, so the box is exactly the arrow's extent.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      if (PixelAt(arrow, x, y) == Rgb(clWindowText)) ink |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_EQ(ink, QRect(12, 5, 6, 11));
  // The left side runs down x 12 from y 5 to 15 and narrows to a single pixel at (17, 10); the
  // face just above the tip shows the point.
  ExpectPixels(arrow, {{12, 15, clWindowText}, {14, 10, clWindowText}, {17, 10, clWindowText}, {17, 9, clBtnFace}});

  const QImage disabled =
      Paint(20, 10, [](Canvas& canvas) { TDrawProvider::DrawButton(canvas, Rect(0, 0, 20, 10), false, true, false); });
  // Disabled, both the face and the shadow come out as their RGB values with all 24 bits flipped.
  EXPECT_EQ(PixelAt(disabled, 5, 5), Rgb(clBtnFace) ^ 0xFFFFFF) << "the whole face inverted";
  EXPECT_EQ(PixelAt(disabled, 19, 5), Rgb(clBtnShadow) ^ 0xFFFFFF);
}

// Only the dark right and bottom edges depend on the pressed flag; with Rect(1, 1, 11, 7) they lie
// at x 10 and y 6, and the pixels at (0, 0) and (11, 7) outside stay white.
TEST(DrawButtonFace, FrameColoursByPressedState) {
  for (const bool pressed : {false, true}) {
    const QImage image = Paint(
        12, 8, [pressed](Canvas& canvas) { TGraphicsProvider::DrawButtonFace(canvas, Rect(1, 1, 11, 7), pressed); });
    const TColor dark = pressed ? clWindowFrame : clBtnShadow;
    ExpectPixels(image, {{1, 1, clBtnHighlight},
                         {1, 5, clBtnHighlight},
                         {9, 1, clBtnHighlight},
                         {10, 1, dark},
                         {10, 6, dark},
                         {1, 6, dark},
                         {5, 3, clBtnFace},
                         {0, 0, clWhite},
                         {11, 7, clWhite}});
  }
}

TEST(DrawIndicator, ArrowForMarkedRows) {
  struct Case {
    bool marked, current, oldStyle;
    TColor arrow, bottomRight;
  };
  // Unmarked, the arrow is drawn in the face colour and so cannot be seen; a marked row that is
  // not current shows it in shadow; the old style only changes the bottom-right corner to the
  // window frame.
  const Case cases[] = {{false, true, false, clBtnFace, clBtnShadow},
                        {true, true, false, clWindowText, clBtnShadow},
                        {true, false, false, clBtnShadow, clBtnShadow},
                        {true, true, true, clWindowText, clWindowFrame}};
  for (const Case& c : cases) {
    const QImage image = Paint(12, 17, [&c](Canvas& canvas) {
      TDrawProvider::DrawIndicator(canvas, Rect(0, 0, 12, 17), c.marked, c.current, c.oldStyle);
    });
    // The trace names the case, as three 0/1 digits, for any probe that fails inside the loop.
    SCOPED_TRACE(testing::Message() << c.marked << c.current << c.oldStyle);
    // A 4 x 7 arrow centred in the cell: (4, 5) to the tip at (7, 8).
    ExpectPixels(image, {{4, 5, c.arrow},
                         {4, 11, c.arrow},
                         {7, 8, c.arrow},
                         {8, 8, clBtnFace},
                         {11, 16, c.bottomRight},
                         {0, 0, clBtnHighlight}});
  }
}

TEST(Gradients, EveryLineMixedFromTheFirstColour) {
  const TRect r = Rect(0, 0, 6, 5);
  const QImage vertical =
      Paint(6, 5, [&r](Canvas& canvas) { TGraphicsProvider::GradientVertical(canvas, r, clBlack, clWhite); });
  const QImage horizontal =
      Paint(6, 5, [&r](Canvas& canvas) { TGraphicsProvider::GradientHorizontal(canvas, r, clNavy, clYellow); });
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      // The vertical gradient steps once per row of five, the horizontal once per column of six,
      // so row 2 gets weight 2/5 and column 3 weight 3/6.
      EXPECT_EQ(PixelAt(vertical, x, y), MixColors(clWhite, clBlack, y / 5.0)) << x << "," << y;
      EXPECT_EQ(PixelAt(horizontal, x, y), MixColors(clYellow, clNavy, x / 6.0)) << x << "," << y;
    }
  }
  EXPECT_EQ(PixelAt(vertical, 0, 2), RGB(153, 153, 153)) << "0.6 of white: 153";
  // A rectangle of no height, then one of no width: neither may put a single pixel on the canvas.
  const QImage empty = Paint(6, 5, [](Canvas& canvas) {
    TGraphicsProvider::GradientVertical(canvas, Rect(0, 2, 6, 2), clBlack, clWhite);
    TGraphicsProvider::GradientHorizontal(canvas, Rect(3, 0, 3, 5), clBlack, clWhite);
  });
  EXPECT_TRUE(Ink(empty).isNull());
}

TEST(DrawFocus, SolidFrameOrInvertingDots) {
  const QImage solid = Paint(10, 8, [](Canvas& canvas) {
    canvas.Brush.Color = clLime;
    TGraphicsProvider::DrawFocus(canvas, Rect(1, 1, 9, 7), true);
    EXPECT_EQ(canvas.Brush.Color, clLime) << "the brush is given back";
  });
  // The solid frame covers the rectangle's border only; its inside at (4, 4) stays white.
  ExpectPixels(solid,
               {{1, 1, clHighlight}, {8, 6, clHighlight}, {4, 6, clHighlight}, {4, 4, clWhite}, {0, 0, clWhite}});

  const QImage dotted =
      Paint(10, 8, [](Canvas& canvas) { TGraphicsProvider::DrawFocus(canvas, Rect(1, 1, 9, 7), false); });
  // The dotted frame alternates black and white pixel by pixel along its top edge.
  ExpectPixels(dotted, {{1, 1, clBlack}, {2, 1, clWhite}, {3, 1, clBlack}, {4, 4, clWhite}});
  const QImage twice = Paint(10, 8, [](Canvas& canvas) {
    TGraphicsProvider::DrawFocus(canvas, Rect(1, 1, 9, 7), false);
    TGraphicsProvider::DrawFocus(canvas, Rect(1, 1, 9, 7), false);
  });
  // The dots invert what is under them, so a second identical call restores every pixel.
  EXPECT_TRUE(Ink(twice).isNull()) << "drawing it again removes it";
}

TEST(DrawSingleLine, OneLineOnAClearBackgroundCutWithAnEllipsis) {
  const QString text = QStringLiteral("A caption far too long for its box");
  QRect full;
  // The brush is made red and clear beforehand; the scan below fails at the first red pixel,
  // proving no background was filled.
  const QImage cut = Paint(200, 20, [&](Canvas& canvas) {
    full = QRect(0, 0, canvas.TextWidth(text), canvas.TextHeight(text));
    canvas.Brush.Color = clRed;
    canvas.Brush.Style = bsClear;
    TGraphicsProvider::DrawSingleLine(canvas, Rect(10, 0, 70, 20), text, false, taLeftJustify);
    EXPECT_EQ(canvas.Brush.Style, bsSolid) << "solid again afterwards";
  });
  const QRect ink = Ink(cut);
  EXPECT_GE(ink.left(), 10);
  EXPECT_LT(ink.right(), 70);
  // The full text is wider than the 60-pixel box, so the bounds above show it was cut rather than
  // fitted.
  EXPECT_GT(full.width(), 60);
  // Centred vertically in the 20-pixel box.
  EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 10, 3);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 200; ++x) ASSERT_NE(PixelAt(cut, x, y), clRed) << "no background";
  }

  const QImage right = Paint(200, 20, [](Canvas& canvas) {
    TGraphicsProvider::DrawSingleLine(canvas, Rect(10, 0, 190, 20), QStringLiteral("&Right"), false, taRightJustify);
  });
  // Right-justified in a box ending at 190, the ink must end within five pixels of that edge
  // without crossing it.
  EXPECT_GE(Ink(right).right(), 185);
  EXPECT_LT(Ink(right).right(), 190);
}

TEST(DrawTextBox, WrapsOrKeepsOneLine) {
  const QString text = QStringLiteral("three short words");
  const auto inkOf = [&text](bool wrap, TVerticalAlignment vertical) {
    return Ink(Paint(60, 60, [&](Canvas& canvas) {
      TGraphicsProvider::DrawTextBox(canvas, Rect(0, 0, 60, 60), text, wrap, vertical, taLeftJustify);
    }));
  };
  const QRect oneLine = inkOf(false, vaTop);
  const QRect wrapped = inkOf(true, vaTop);
  // Wrapped into a 60-pixel box the three words take at least three lines, hence more than twice
  // the one-line height.
  EXPECT_GT(wrapped.height(), 2 * oneLine.height());
  EXPECT_LT(oneLine.top(), 5);
  EXPECT_GT(inkOf(false, vaBottom).bottom(), 50);
  EXPECT_NEAR(inkOf(false, vaMiddle).center().y(), 30, 3);
}

// Three pixels: transparent red, opaque blue, half-transparent red.
QImage AlphaStrip() {
  // ARGB32, so each pixel keeps its own alpha for the blending tests.
  QImage strip(3, 1, QImage::Format_ARGB32);
  strip.setPixel(0, 0, qRgba(255, 0, 0, 0));
  strip.setPixel(1, 0, qRgba(0, 0, 255, 255));
  strip.setPixel(2, 0, qRgba(255, 0, 0, 128));
  return strip;
}

TEST(DrawAlphaBitmap, BlendsPixelByPixel) {
  const QImage image = Paint(6, 3, [](Canvas& canvas) { DrawAlphaBitmap(canvas, 2, 1, AlphaStrip()); });
  EXPECT_EQ(PixelAt(image, 2, 1), clWhite) << "transparent leaves the canvas";
  EXPECT_EQ(PixelAt(image, 3, 1), clBlue) << "opaque replaces it";
  EXPECT_EQ(PixelAt(image, 4, 1), RGB(255, 127, 127)) << "128 + 127 red, 127 green and blue";

  // RGB32 has no alpha channel at all, the case where the bitmap is copied unblended.
  QImage plain(2, 1, QImage::Format_RGB32);
  plain.fill(qRgb(1, 2, 3));
  const QImage drawn = Paint(4, 2, [&plain](Canvas& canvas) { DrawAlphaBitmap(canvas, 1, 0, plain); });
  EXPECT_EQ(PixelAt(drawn, 2, 0), RGB(1, 2, 3)) << "without alpha drawn as it is";
}

// A child widget at (30, 40) of its window that draws the strip over silver.
class AlphaChild : public QWidget {
 public:
  using QWidget::QWidget;
  // Chooses between DrawGraphic and DrawAlphaBitmap for the same strip.
  bool viaGraphic = false;

 protected:
  // The strip lands at (2, 3) of the child, which is (32, 43) to (34, 43) of the window, on a
  // silver fill.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Canvas canvas(painter);
    canvas.FillRect(Rect(0, 0, width(), height()), clSilver);
    if (viaGraphic) {
      TDrawProvider::DrawGraphic(canvas, 2, 3, AlphaStrip());
    } else {
      DrawAlphaBitmap(canvas, 2, 3, AlphaStrip());
    }
  }
};

TEST(DrawAlphaBitmap, ReadsTheWindowUnderAWidget) {
  QWidget window;
  window.resize(100, 100);
  auto* child = new AlphaChild(&window);
  child->setGeometry(30, 40, 20, 20);
  const QImage shot = window.grab().toImage();
  // The expected half-transparent pixel is computed by BlendLine itself over silver, so the test
  // pins agreement with it rather than a hand-made value.
  const std::uint32_t source = qRgba(255, 0, 0, 128);
  std::uint32_t silver = qRgb(192, 192, 192);
  BlendLine(&source, &silver, 1);
  // The alpha byte of the grabbed pixel is forced to opaque on both sides, so only the colour is
  // compared.
  EXPECT_EQ(shot.pixel(34, 43) | 0xFF000000u, silver | 0xFF000000u);
  EXPECT_EQ(shot.pixel(32, 43), qRgb(192, 192, 192));
  EXPECT_EQ(shot.pixel(33, 43), qRgb(0, 0, 255));
}

TEST(DrawGraphic, MixesWithTheMaskBlendOrLeavesTheTransparentColourOut) {
  const QImage image = Paint(6, 3, [](Canvas& canvas) { TDrawProvider::DrawGraphic(canvas, 2, 1, AlphaStrip()); });
  // BlendColors truncates: even alpha 0 and 255 lose a little.
  EXPECT_EQ(PixelAt(image, 2, 1), BlendColors(clRed, clWhite, 0));
  EXPECT_EQ(PixelAt(image, 2, 1), RGB(254, 254, 254));
  EXPECT_EQ(PixelAt(image, 3, 1), BlendColors(clBlue, clWhite, 255));
  EXPECT_EQ(PixelAt(image, 4, 1), BlendColors(clRed, clWhite, 128));

  QWidget window;
  window.resize(100, 100);
  auto* child = new AlphaChild(&window);
  child->viaGraphic = true;
  child->setGeometry(30, 40, 20, 20);
  // Drawn through DrawGraphic in the child, the half-transparent pixel mixes with the silver under
  // it, not with white.
  EXPECT_EQ(PixelAt(window.grab().toImage(), 34, 43), BlendColors(clRed, clSilver, 128));

  QImage keyed(3, 1, QImage::Format_RGB32);
  keyed.setPixel(0, 0, qRgb(0, 255, 0));
  keyed.setPixel(1, 0, qRgb(9, 9, 9));
  keyed.setPixel(2, 0, qRgb(0, 255, 0));
  // clLime is (0, 255, 0), so the two green pixels at canvas x 1 and 3 are skipped and only the
  // dark middle pixel is drawn.
  const QImage cut = Paint(5, 1, [&keyed](Canvas& canvas) { TDrawProvider::DrawGraphic(canvas, 1, 0, keyed, clLime); });
  EXPECT_EQ(PixelAt(cut, 1, 0), clWhite);
  EXPECT_EQ(PixelAt(cut, 2, 0), RGB(9, 9, 9));
  EXPECT_EQ(PixelAt(cut, 3, 0), clWhite);
}

}  // namespace
