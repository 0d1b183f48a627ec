/*
 * Tests of the XP drawing helpers, which are called directly on images so each result is checked
 * pixel by pixel. Gradients, grey and tint transforms and the check mark are checked as returned
 * images. Border lines and captions are painted through a Canvas wrapped around a QPainter on a
 * plain image made by Ground. Marked turns a painted image into rows of '#' and '.', so a pixel
 * set can be compared as strings or counted.
 */
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/xp/XPDrawing.h"
#include "platform/QtColors.h"

namespace {

// RGB32 has no alpha channel, so every pixel is opaque and any pixel not painted over keeps the
// ground colour exactly.
QImage Ground(int w, int h, TColor color = clWhite) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ToQColor(color));
  return image;
}

// '#' where the pixel has the colour.
std::vector<std::string> Marked(const QImage& image, TColor color) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    // Colours are compared exactly, so pixels blended by anti-aliasing count as '.', not '#'.
    for (int x = 0; x < image.width(); ++x) row += ToTColor(image.pixelColor(x, y)) == color ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(XPDrawing, GradientPictureHasTheGradientsPixels) {
  QImage bitmap;
  // A 4 x 64 picture top to bottom: the middle row is checked for a colour between the two end
  // colours, and the last row for the end of the run.
  XPGradientFill(4, 64, 0xFFFFFF, 0xE7EBEF, 64, xgsTopToBottom, false, bitmap);
  ASSERT_EQ(bitmap.size(), QSize(4, 64));
  EXPECT_EQ(ToTColor(bitmap.pixelColor(3, 32)), RGB(247, 245, 243));
  EXPECT_EQ(ToTColor(bitmap.pixelColor(0, 63)), RGB(239, 235, 231));
  // A negative width leaves the output image null, even though it held the previous picture.
  XPGradientFill(-3, 5, clWhite, clBlack, 64, xgsTopToBottom, true, bitmap);
  EXPECT_TRUE(bitmap.isNull()) << "nothing for a size below 1";
}

TEST(XPDrawing, BorderLinesPixelSets) {
  const struct {
    const char* name;
    TVcXPBoundLines lines;
    std::vector<std::string> expected;
  } cases[] = {
      {"left stops above the bottom", blLeft, {".....", "#....", "#....", "#....", "....."}},
      {"top", blTop, {".....", "#####", ".....", ".....", "....."}},
      {"right", blRight, {".....", "....#", "....#", "....#", "....."}},
      {"bottom", blBottom, {".....", ".....", ".....", ".....", "#####"}},
      {"all four close the frame", blLeft | blTop | blRight | blBottom, {".....", "#####", "#...#", "#...#", "#####"}},
      {"none", 0, {".....", ".....", ".....", ".....", "....."}},
  };
  for (const auto& c : cases) {
    QImage image = Ground(5, 5);
    QPainter painter(&image);
    Canvas canvas(painter);
    // The painter must be ended before the pixels are read, so that everything drawn has reached
    // the image.
    XPBorderLines(canvas, c.lines, clRed, {0, 1, 5, 5});
    painter.end();
    EXPECT_EQ(Marked(image, clRed), c.expected) << c.name;
  }
}

TEST(XPDrawing, GreyAndTintKeepTransparency) {
  QImage picture(3, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(0, 0, 0, 255));
  picture.setPixel(1, 0, qRgba(30, 60, 90, 255));
  picture.setPixel(2, 0, qRgba(0, 0, 0, 0));
  QImage grey = picture;
  XPGrayBitmap(grey);
  // Grey maps black to 100 and (30, 60, 90) to 160, so the result is not a plain average of the
  // channels; the fully transparent pixel keeps alpha 0.
  EXPECT_EQ(grey.pixel(0, 0), qRgba(100, 100, 100, 255));
  EXPECT_EQ(grey.pixel(1, 0), qRgba(160, 160, 160, 255));
  EXPECT_EQ(qAlpha(grey.pixel(2, 0)), 0);
  QImage tinted = picture;
  // Only pure black takes the tint colour; the other opaque pixel keeps its own colour.
  XPTintBlack(tinted, RGB(33, 166, 33));
  EXPECT_EQ(tinted.pixel(0, 0), qRgba(33, 166, 33, 255));
  EXPECT_EQ(tinted.pixel(1, 0), qRgba(30, 60, 90, 255)) << "only black changes";
  EXPECT_EQ(qAlpha(tinted.pixel(2, 0)), 0);
}

TEST(XPDrawing, TheCheckMark) {
  const QImage mark = XPCheckMarkBitmap();
  ASSERT_EQ(mark.size(), QSize(7, 7));
  // The tick is opaque black at its top-right and bottom points, and transparent around it,
  // including the bottom-left corner.
  EXPECT_EQ(mark.pixel(6, 0), qRgba(0, 0, 0, 255)) << "the tick's top right";
  EXPECT_EQ(mark.pixel(2, 6), qRgba(0, 0, 0, 255)) << "its bottom";
  EXPECT_EQ(qAlpha(mark.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(mark.pixel(0, 6)), 0) << "the bottom-left pixel is ground";
}

// The pixels of a caption drawn on button-face grey.
struct CaptionPicture {
  // The ground is button-face grey, so caption pixels are counted apart from the background.
  QImage image = Ground(60, 20, clBtnFace);
  explicit CaptionPicture(bool enabled, QWidget& control) {
    QPainter painter(&image);
    Canvas canvas(painter);
    // A clear brush keeps the text from filling its rectangle, so only glyph pixels leave the
    // ground colour.
    canvas.Brush.Style = bsClear;
    TRect rect{0, 0, 60, 20};
    XPDrawCaption(&control, canvas, "Hi", TFont(control.font(), clBlack), enabled, true, rect, DT_SINGLELINE);
  }
  int Count(TColor color) const {
    int count = 0;
    // Counts the pixels that exactly match the colour, using the '#' marks from Marked.
    for (const std::string& row : Marked(image, color))
      count += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    return count;
  }
};

TEST(XPDrawing, ADisabledCaptionIsFlatGreyText) {
  QWidget control;
  const CaptionPicture enabled(true, control);
  EXPECT_GT(enabled.Count(clBlack), 0);
  EXPECT_EQ(enabled.Count(ColorToRGB(clGrayText)), 0);

  const CaptionPicture disabled(false, control);
  EXPECT_EQ(disabled.Count(clBlack), 0);
  // The disabled glyphs cover as many pixels in grey as the enabled ones do in black, so the shape
  // stays the same and only the colour changes.
  EXPECT_EQ(disabled.Count(ColorToRGB(clGrayText)), enabled.Count(clBlack)) << "the text in place, in grey";
  EXPECT_EQ(disabled.Count(ColorToRGB(clBtnHighlight)), 0) << "no light copy: an embossed grey is too faint";
}

TEST(XPDrawing, MeasuringAnEmptyCaptionMeasuresABlank) {
  QWidget control;
  QImage image = Ground(10, 10);
  QPainter painter(&image);
  Canvas canvas(painter);
  const TFont font(control.font());
  canvas.Font = font;
  TRect blank{0, 0, 100, 100};
  // The reference is the rectangle that a single space measures, so an empty caption must still
  // take the height of one line.
  canvas.DrawText(" ", blank, DT_CALCRECT | DT_SINGLELINE);
  for (const QString& caption : {QString(), QString("&")}) {
    TRect rect{0, 0, 100, 100};
    // With accelerators on, an empty caption and a lone '&' both measure the same as the blank.
    XPDrawCaption(&control, canvas, caption, font, true, true, rect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rect, blank) << caption.toStdString();
  }
  TRect amp{0, 0, 100, 100};
  XPDrawCaption(&control, canvas, "&", font, true, false, amp, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GT(amp.Width(), 0) << "without accelerators '&' is a character";
  EXPECT_NE(amp, blank);
}

TEST(XPDrawing, PlacedCaptionsFollowTheAlignment) {
  QWidget control;
  // Returns the first and last columns and the top row of exactly black pixels; each stays -1 when
  // no such pixel is found.
  const auto darkColumns = [&](TXPCaptionAlignment alignment) {
    QImage image = Ground(100, 20);
    QPainter painter(&image);
    Canvas canvas(painter);
    canvas.Brush.Style = bsClear;
    XPPlaceCaption(&control, canvas, "Wide", TFont(control.font(), clBlack), true, true, alignment, false,
                   {0, 0, 100, 20});
    painter.end();
    int first = -1;
    int last = -1;
    int top = -1;
    for (int x = 0; x < 100; ++x) {
      for (int y = 0; y < 20; ++y) {
        if (ToTColor(image.pixelColor(x, y)) != clBlack) continue;
        if (first < 0) first = x;
        last = x;
        if (top < 0 || y < top) top = y;
      }
    }
    return std::vector<int>{first, last, top};
  };
  const std::vector<int> left = darkColumns(xcaLeft);
  const std::vector<int> centre = darkColumns(xcaCenter);
  const std::vector<int> right = darkColumns(xcaRight);
  EXPECT_LT(left[0], 3);
  EXPECT_GT(right[1], 95);
  // In a 100-pixel row, first plus last near 99 means the text's midpoint lies near column 49.5.
  EXPECT_NEAR(centre[0] + centre[1], 99, 3) << "centred";
  EXPECT_EQ(left[2], right[2]) << "the same height";
  EXPECT_GT(left[2], 2) << "moved down towards the middle";
}

}  // namespace
