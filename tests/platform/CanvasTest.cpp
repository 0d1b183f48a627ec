/*
 * Pixel tests of the Canvas drawing layer. Paint renders a callback onto an image of the given
 * size, whose untouched pixels read as white. PixelAt reads one pixel as a TColor, and Ink gives
 * the box around all drawn pixels, or a null rectangle when nothing was drawn. The tests pin down
 * end-exclusive lines and rectangles, pen and brush styles, text placement and DrawText flags, and
 * masked, transparent and recoloured blits.
 */
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/CanvasTestSupport.h"

namespace {

// Describes a line from one point to another and the exact pixels it must set.
struct LineCase {
  TPoint from;
  TPoint to;
  std::vector<TPoint> drawn;
};

// LineTo draws every pixel of the line but the end point.
TEST(CanvasLines, LeaveTheirEndPixel) {
  // Horizontal lines in both directions, a vertical line, a diagonal, and a shallow slope. In the
  // slope from (6,0) to (0,2), x steps six times while y steps twice.
  const LineCase cases[] = {
      {{0, 0}, {5, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {{5, 1}, {0, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}},
      {{2, 0}, {2, 4}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{6, 0}, {0, 2}, {{6, 0}, {5, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 2}}},
  };
  for (const LineCase& c : cases) {
    const QImage image = Paint(8, 6, [&c](Canvas& canvas) {
      canvas.MoveTo(c.from.X, c.from.Y);
      canvas.LineTo(c.to.X, c.to.Y);
      // The pen ends at the target even though that pixel is not drawn, so a following LineTo
      // starts from it.
      EXPECT_EQ(canvas.PenPos, c.to);
    });
    // Counting every black pixel in the image proves the line set nothing beyond the listed
    // pixels.
    int black = 0;
    for (const TPoint& p : c.drawn) {
      EXPECT_EQ(PixelAt(image, p.X, p.Y), clBlack) << p.X << "," << p.Y;
    }
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) black += PixelAt(image, x, y) == clBlack;
    }
    EXPECT_EQ(black, static_cast<int>(c.drawn.size())) << "line to " << c.to.X << "," << c.to.Y;
    EXPECT_EQ(PixelAt(image, c.to.X, c.to.Y), clWhite);
  }
}

// In a polyline, each corner is drawn as the first pixel of the next segment, and only the final
// point is skipped.
TEST(CanvasLines, PolylineJoinsAndTheInvertingPenUndoesItself) {
  const QImage joined = Paint(6, 6, [](Canvas& canvas) { canvas.Polyline({{0, 0}, {4, 0}, {4, 4}}); });
  EXPECT_EQ(PixelAt(joined, 3, 0), clBlack);
  EXPECT_EQ(PixelAt(joined, 4, 0), clBlack) << "the corner is the start of the second line";
  EXPECT_EQ(PixelAt(joined, 4, 3), clBlack);
  EXPECT_EQ(PixelAt(joined, 4, 4), clWhite) << "the last point stays undrawn";

  const QImage twice = Paint(6, 6, [](Canvas& canvas) {
    // With pmNot, drawing the same line twice inverts each pixel back, so no ink remains. The line
    // also runs to y = 6, one row past the image.
    canvas.Pen.Mode = pmNot;
    for (int i = 0; i < 2; ++i) {
      canvas.MoveTo(1, 0);
      canvas.LineTo(1, 6);
    }
  });
  EXPECT_TRUE(Ink(twice).isNull());
}

// Every broken style must leave some pixels set and some gaps, both on the plain line in row 1 and
// on the rectangle's top edge in row 4. Rows 2 and 3 must stay empty.
TEST(CanvasLines, BrokenPenStylesLeaveGapsOnTheirLine) {
  for (const TPenStyle style : {psDash, psDot, psDashDot, psDashDotDot}) {
    SCOPED_TRACE(style);
    const QImage image = Paint(40, 12, [style](Canvas& canvas) {
      canvas.Pen.Style = style;
      canvas.MoveTo(0, 1);
      canvas.LineTo(32, 1);
      canvas.Rectangle(Rect(0, 4, 32, 12));
    });
    int onLine = 0;
    int onTop = 0;
    for (int x = 0; x < 32; ++x) {
      onLine += PixelAt(image, x, 1) == clBlack;
      onTop += PixelAt(image, x, 4) == clBlack;
    }
    EXPECT_GT(onLine, 0);
    EXPECT_LT(onLine, 32) << "a solid line would fill the row";
    EXPECT_GT(onTop, 0);
    EXPECT_LT(onTop, 32);
    EXPECT_TRUE(Ink(image.copy(0, 2, 40, 2)).isNull()) << "nothing beside the line";
    EXPECT_EQ(PixelAt(image, 5, 7), clWhite) << "the rectangle's inside is the brush's";
  }
}

// Rect(1,1,5,4) is outlined at x 1 to 4 and y 1 to 3. With a clear pen, Rect(7,1,10,4) is filled
// only at x 7 to 8 and y 1 to 2. FillRect(1,6,4,8) covers x 1 to 3 and y 6 to 7.
TEST(CanvasShapes, RectanglesStayInsideTheirRightAndBottomEdges) {
  const QImage image = Paint(12, 10, [](Canvas& canvas) {
    canvas.Brush.Color = clRed;
    canvas.Rectangle(Rect(1, 1, 5, 4));
    canvas.Pen.Style = psClear;
    canvas.Rectangle(Rect(7, 1, 10, 4));
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = clBlue;
    canvas.FillRect(Rect(1, 6, 4, 8));
    canvas.Brush.Style = bsClear;
    canvas.FillRect(Rect(6, 6, 10, 10));
  });
  EXPECT_EQ(PixelAt(image, 1, 1), clBlack);
  EXPECT_EQ(PixelAt(image, 4, 3), clBlack) << "outline on Right-1, Bottom-1";
  EXPECT_EQ(PixelAt(image, 5, 1), clWhite);
  EXPECT_EQ(PixelAt(image, 1, 4), clWhite);
  EXPECT_EQ(PixelAt(image, 2, 2), clRed);
  EXPECT_EQ(PixelAt(image, 3, 2), clRed);

  EXPECT_EQ(PixelAt(image, 7, 1), clRed) << "without a pen one pixel less each way";
  EXPECT_EQ(PixelAt(image, 8, 2), clRed);
  EXPECT_EQ(PixelAt(image, 9, 2), clWhite);
  EXPECT_EQ(PixelAt(image, 8, 3), clWhite);

  EXPECT_EQ(PixelAt(image, 1, 6), clBlue);
  EXPECT_EQ(PixelAt(image, 3, 7), clBlue);
  EXPECT_EQ(PixelAt(image, 4, 7), clWhite);
  EXPECT_EQ(PixelAt(image, 3, 8), clWhite);
  EXPECT_EQ(PixelAt(image, 7, 7), clWhite) << "a clear brush fills nothing";
}

// FrameRect draws in the brush colour on x and y 0 to 3. InvertRect(1,1,3,3) flips only x and y 1
// to 2, turning white to black and leaving the green frame at x 3.
TEST(CanvasShapes, FramesInversionAndTheDottedFocusRectangle) {
  const QImage framed = Paint(6, 6, [](Canvas& canvas) {
    canvas.Brush.Color = clGreen;
    canvas.FrameRect(Rect(0, 0, 4, 4));
    canvas.InvertRect(Rect(1, 1, 3, 3));
  });
  EXPECT_EQ(PixelAt(framed, 3, 3), clGreen);
  EXPECT_EQ(PixelAt(framed, 4, 4), clWhite);
  EXPECT_EQ(PixelAt(framed, 1, 1), clBlack) << "white inverted";
  EXPECT_EQ(PixelAt(framed, 3, 1), clGreen) << "the inversion excludes its right edge";

  // The focus rectangle sets every other pixel along its edge, starting at the corner, and places
  // its right edge at x 6, which is Right minus 1.
  const QImage dotted = Paint(8, 6, [](Canvas& canvas) { canvas.DrawFocusRect(Rect(1, 1, 7, 5)); });
  EXPECT_EQ(PixelAt(dotted, 1, 1), clBlack);
  EXPECT_EQ(PixelAt(dotted, 2, 1), clWhite);
  EXPECT_EQ(PixelAt(dotted, 3, 1), clBlack);
  EXPECT_EQ(PixelAt(dotted, 6, 2), clBlack);
  EXPECT_EQ(PixelAt(dotted, 6, 3), clWhite);
  EXPECT_EQ(PixelAt(dotted, 3, 2), clWhite) << "the inside is left alone";
  // The focus rectangle inverts pixels, so drawing it twice erases it.
  const QImage twice = Paint(8, 6, [](Canvas& canvas) {
    canvas.DrawFocusRect(Rect(1, 1, 7, 5));
    canvas.DrawFocusRect(Rect(1, 1, 7, 5));
  });
  EXPECT_TRUE(Ink(twice).isNull()) << "drawn twice it is gone";
}

// The pattern is aligned to the canvas origin, not to the rectangle's corner. Pixels whose x and y
// have the same parity get blue, the others red, and pixel (0,0) lies outside the fill.
TEST(CanvasShapes, PatternBrushTilesFromTheOrigin) {
  const QImage image = Paint(10, 10, [](Canvas& canvas) {
    canvas.Brush.Bitmap = TwoColorPattern(clRed, clBlue);
    canvas.FillRect(Rect(1, 1, 10, 10));
  });
  EXPECT_EQ(PixelAt(image, 1, 1), clBlue) << "x and y of the same parity";
  EXPECT_EQ(PixelAt(image, 2, 1), clRed);
  EXPECT_EQ(PixelAt(image, 9, 9), clBlue);
  EXPECT_EQ(PixelAt(image, 9, 8), clRed);
  EXPECT_EQ(PixelAt(image, 0, 0), clWhite);
}

// TextOut treats (x, y) as the top-left corner of the text cell and moves the pen by the text's
// width. The 57 by 26 crops compare the two images over the area both share after the shift of (3,
// 4).
TEST(CanvasText, TextOutPlacesTheTopLeftCorner) {
  const auto draw = [](int x, int y, TBrushStyle brush) {
    return Paint(60, 30, [=](Canvas& canvas) {
      canvas.Brush.Style = brush;
      canvas.Brush.Color = clYellow;
      canvas.TextOut(x, y, "Hq");
      EXPECT_EQ(canvas.PenPos, (TPoint{x + canvas.TextWidth("Hq"), y}));
    });
  };
  const QImage atOrigin = draw(0, 0, bsClear);
  const QImage moved = draw(3, 4, bsClear);
  const QFontMetrics metrics(TestFont());
  const QRect ink = Ink(atOrigin);
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.top(), 0);
  EXPECT_LT(ink.top(), metrics.ascent()) << "the capital reaches up near the top";
  EXPECT_LT(ink.bottom(), metrics.height());
  EXPECT_EQ(Ink(moved), ink.translated(3, 4));
  EXPECT_EQ(moved.copy(3, 4, 57, 26), atOrigin.copy(0, 0, 57, 26));

  // An opaque brush fills the whole cell, one advance wide and one metrics height tall, and
  // nothing outside it.
  const QImage opaque = draw(3, 4, bsSolid);
  EXPECT_EQ(PixelAt(opaque, 3, 4), clYellow) << "the text cell takes the brush";
  EXPECT_EQ(PixelAt(opaque, 3 + metrics.horizontalAdvance("Hq") - 1, 4 + metrics.height() - 1), clYellow);
  EXPECT_EQ(PixelAt(opaque, 3 + metrics.horizontalAdvance("Hq"), 4), clWhite);
  EXPECT_EQ(PixelAt(opaque, 2, 4), clWhite);
}

// DT_CALCRECT draws nothing. It returns the line height and narrows the rectangle to the width of
// "File menu", since the '&' is taken as a prefix.
TEST(CanvasText, DrawTextMeasuresWithoutDrawing) {
  TRect measured = Rect(5, 5, 200, 50);
  const QImage image = Paint(60, 30, [&measured](Canvas& canvas) {
    EXPECT_EQ(canvas.DrawText("&File menu", measured, DT_CALCRECT | DT_SINGLELINE), canvas.TextHeight("F"));
    EXPECT_EQ(measured, Bounds(5, 5, canvas.TextWidth("File menu"), canvas.TextHeight("F")));
  });
  EXPECT_TRUE(Ink(image).isNull());
}

TEST(CanvasText, DrawTextUnderlinesTheAccelerator) {
  const QFontMetrics metrics(TestFont());
  // The underline row is the baseline plus the font's underline offset.
  const int row = metrics.ascent() + metrics.underlinePos();
  const auto underlineRow = [&](unsigned flags) {
    const QImage image = Paint(60, 30, [flags](Canvas& canvas) {
      TRect r = Rect(0, 0, 60, 30);
      canvas.Brush.Style = bsClear;
      canvas.DrawText("a&bc", r, flags);
    });
    return Ink(image.copy(0, row, 60, 1));
  };
  // The accelerator underline starts after "a" and is exactly as wide as "b". DT_HIDEPREFIX
  // removes it.
  const QRect underline = underlineRow(0);
  EXPECT_EQ(underline.left(), metrics.horizontalAdvance("a"));
  EXPECT_EQ(underline.width(), metrics.horizontalAdvance("b"));
  EXPECT_TRUE(underlineRow(DT_HIDEPREFIX).isNull());
}

TEST(CanvasText, DrawTextClipsToItsRectangleUnlessTold) {
  const auto draw = [](unsigned flags) {
    return Paint(80, 20, [flags](Canvas& canvas) {
      TRect r = Rect(0, 0, 12, 20);
      canvas.Brush.Style = bsClear;
      canvas.DrawText("WWWW", r, flags | DT_SINGLELINE);
    });
  };
  // "WWWW" is wider than the 12-pixel rectangle, so its ink is cut at x 11 unless DT_NOCLIP is
  // given.
  EXPECT_LT(Ink(draw(0)).right(), 12);
  EXPECT_GE(Ink(draw(DT_NOCLIP)).right(), 12);
}

TEST(CanvasText, DrawTextGivesBackTheShortenedText) {
  Paint(10, 10, [](Canvas& canvas) {
    const QString path = "/home/user/projects/cube.vxr";
    // The rectangle is only as wide as a shortened form of the path, which forces the path
    // ellipsis.
    TRect r = Rect(0, 0, canvas.TextWidth("/home/.../cube.vxr"), 10);
    QString shown;
    // DT_MODIFYSTRING writes the shortened text into shown. It must keep the file name, contain
    // "..." and fit the rectangle.
    canvas.DrawText(path, r, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX | DT_PATH_ELLIPSIS | DT_MODIFYSTRING, &shown);
    EXPECT_TRUE(shown.endsWith("/cube.vxr")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("...")) << shown.toStdString();
    EXPECT_LE(canvas.TextWidth(shown), r.Width());
  });
}

// With DT_RTLREADING the rendering differs, but the text still starts at the same left edge.
TEST(CanvasText, RightToLeftReadingMovesTheFullStop) {
  const auto draw = [](unsigned flags) {
    return Paint(80, 20, [flags](Canvas& canvas) {
      TRect r = Rect(0, 0, 80, 20);
      canvas.Brush.Style = bsClear;
      canvas.DrawText("abc.", r, flags);
    });
  };
  const QImage leftToRight = draw(0);
  const QImage rightToLeft = draw(DT_RTLREADING);
  EXPECT_NE(leftToRight, rightToLeft);
  EXPECT_EQ(Ink(leftToRight).left(), Ink(rightToLeft).left()) << "placement does not change";
}

// A 4 by 3 magenta image with two blue pixels at (1,1) and (2,1). Magenta serves as the
// transparent colour in the blit tests.
QImage Glyph() {
  QImage glyph(4, 3, QImage::Format_RGB32);
  glyph.fill(QColor(255, 0, 255));
  glyph.setPixel(1, 1, qRgb(0, 0, 255));
  glyph.setPixel(2, 1, qRgb(0, 0, 255));
  return glyph;
}

// The transparent and masked draws at x 0 and x 6 leave the magenta areas white. The mask drawn in
// red at (0,4) colours only the shape's pixels.
TEST(CanvasBlits, TransparentAndMaskedImagesLeaveTheBackground) {
  const QImage image = Paint(12, 8, [](Canvas& canvas) {
    canvas.DrawTransparent(0, 0, Glyph(), RGB(255, 0, 255));
    canvas.DrawMasked(6, 0, Glyph(), MaskOf(Glyph(), RGB(255, 0, 255)));
    canvas.DrawMaskInColor(0, 4, MaskOf(Glyph(), RGB(255, 0, 255)), clRed);
    // The source rows 0 to 1, stretched into the 6 by 3 target, scale by 1.5. Source column 1 maps
    // to x 7.5 to 9 and source row 1 to y 5.5 to 7, so pixel (8,6) is blue while column 6 stays
    // white.
    canvas.StretchTransparent(Rect(6, 4, 12, 7), Glyph(), Rect(0, 0, 4, 2), RGB(255, 0, 255));
  });
  for (const int x : {0, 6}) {
    EXPECT_EQ(PixelAt(image, x, 0), clWhite);
    EXPECT_EQ(PixelAt(image, x + 1, 1), clBlue);
    EXPECT_EQ(PixelAt(image, x + 2, 1), clBlue);
    EXPECT_EQ(PixelAt(image, x + 3, 1), clWhite);
  }
  EXPECT_EQ(PixelAt(image, 1, 5), clRed);
  EXPECT_EQ(PixelAt(image, 0, 5), clWhite);
  // The top two rows of the glyph stretched one and a half times.
  EXPECT_EQ(PixelAt(image, 6, 6), clWhite);
  EXPECT_EQ(PixelAt(image, 8, 6), clBlue);
  EXPECT_EQ(PixelAt(image, 6, 4), clWhite);
}

// The disabled look: the shape in the highlight colour one pixel right and
// down, then in the shadow colour in place; no highlight leaves only the
// shadow.
TEST(CanvasBlits, EmbossedMasksLieOnTheirHighlight) {
  // The fourth argument draws the shape in place and the fifth is shifted one pixel right and
  // down. Blue therefore shows at (3,2), just past the shape. With clNone as the fifth argument,
  // the shifted copy is left out.
  const QImage mask = MaskOf(Glyph(), RGB(255, 0, 255));
  const QImage image = Paint(12, 4, [&mask](Canvas& canvas) {
    canvas.DrawEmbossedMask(0, 0, mask, clRed, clBlue);
    canvas.DrawEmbossedMask(6, 0, mask, clRed, clNone);
  });
  for (const int x : {0, 6}) {
    EXPECT_EQ(PixelAt(image, x + 1, 1), clRed);
    EXPECT_EQ(PixelAt(image, x + 2, 1), clRed);
  }
  EXPECT_EQ(PixelAt(image, 3, 2), clBlue) << "the highlight shows past the shape";
  EXPECT_EQ(PixelAt(image, 9, 2), clWhite);
}

// Recolouring keeps each pixel's alpha and takes images of any format.
TEST(CanvasBlits, RecolouringKeepsAlpha) {
  // A half-transparent red pixel must become lime and keep its 0x80 alpha. The indexed image,
  // which has no alpha channel, must be recoloured too, and its pixel then reads as opaque.
  QImage translucent(2, 1, QImage::Format_ARGB32);
  translucent.setPixel(0, 0, qRgba(255, 0, 0, 0x80));
  translucent.setPixel(1, 0, qRgba(0, 0, 255, 0xFF));
  QImage indexed(2, 1, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  indexed.setPixel(0, 0, 0);
  indexed.setPixel(1, 0, 1);
  // Each image is copied into the loop variable, so the recolouring does not touch the originals.
  for (QImage image : {translucent, indexed}) {
    RecolourPixels(image, [](TColor c) { return c == clRed ? clLime : c; });
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 255, 0, image.hasAlphaChannel() ? 0x80 : 0xFF));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
  }
}

}  // namespace
