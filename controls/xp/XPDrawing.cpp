/*
 * Builds the pictures and text the XP controls paint. These are gradient bitmaps copied from the
 * pixel grid XPGradientPixels computes, with dithering drawn from one shared generator. Recoloured
 * pictures, the check mark built from a character grid and border lines come next. Captions are
 * drawn through the canvas with flags for reading order and accelerators, and XPPlaceCaption
 * measures before it draws.
 */
#include "controls/xp/XPDrawing.h"

#include <array>
#include <memory>
#include <random>

#include "platform/QtColors.h"

namespace {

// 7 x 7, '#' black.
constexpr std::array<const char*, 7> kCheckMark = {
    "......#",  //
    ".....##",  //
    "#...###",  //
    "##.###.",  //
    "#####..",  //
    ".###...",  //
    "..#....",  //
};

}  // namespace

TRandomSource XPDitherSource() {
  // Seeded once, and every returned function shares this engine through the shared pointer. The
  // range must be at least 1; for 4, the result lies in 0 to 3.
  static const auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine = engine](int range) { return std::uniform_int_distribution<int>(0, range - 1)(*engine); };
}

void XPGradientFill(int width, int height, TColor startColor, TColor endColor, int colorCount, TXPGradientStyle style,
                    bool dithered, QImage& bitmap, const TRandomSource& random) {
  const TPixelBitmap pixels =
      XPGradientPixels(width, height, startColor, endColor, colorCount, style, dithered, random);
  // The old picture is replaced, and each pixel is converted through ToQColor into its RGB32 row.
  bitmap = QImage(pixels.Width, pixels.Height, QImage::Format_RGB32);
  for (int y = 0; y < pixels.Height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
    for (int x = 0; x < pixels.Width; ++x) row[x] = ToQColor(pixels.At(x, y)).rgb();
  }
}

void XPDrawLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void XPBorderLines(Canvas& canvas, TVcXPBoundLines lines, TColor color, const TRect& rect) {
  canvas.Pen.Color = color;
  canvas.Pen.Style = psSolid;
  canvas.Pen.Width = 1;
  const TRect& r = rect;
  // Right and Bottom lie outside the lines' pixels. For a rectangle (0, 0, 10, 5), the top line
  // covers x 0 to 9 and the bottom line runs along y 4.
  if (lines & blLeft) XPDrawLine(canvas, r.Left, r.Top, r.Left, r.Bottom - 1);
  if (lines & blTop) XPDrawLine(canvas, r.Left, r.Top, r.Right, r.Top);
  if (lines & blRight) XPDrawLine(canvas, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
  if (lines & blBottom) XPDrawLine(canvas, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
}

void XPGrayBitmap(QImage& bitmap) {
  RecolourPixels(bitmap, XPGrayColor);
}

void XPTintBlack(QImage& bitmap, TColor color) {
  RecolourPixels(bitmap, [color](TColor c) { return c == clBlack ? color : c; });
}

QImage XPCheckMarkBitmap() {
  // ARGB32, so every cell other than '#' stays transparent.
  QImage mark(7, 7, QImage::Format_ARGB32);
  mark.fill(Qt::transparent);
  for (int y = 0; y < mark.height(); ++y) {
    for (int x = 0; x < mark.width(); ++x) {
      if (kCheckMark[static_cast<std::size_t>(y)][x] == '#') mark.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  return mark;
}

void XPDrawCaption(const QWidget* control, Canvas& canvas, const QString& caption, const TFont& font, bool enabled,
                   bool showAccelChar, TRect& rect, unsigned flags) {
  QString text = caption;
  // Only the measurement swaps in a blank; drawing keeps the caption as given.
  if ((flags & DT_CALCRECT) && (text.isEmpty() || (showAccelChar && text == "&"))) text = " ";
  if (!showAccelChar) flags |= DT_NOPREFIX;
  if (control->isRightToLeft()) flags |= DT_RTLREADING;
  canvas.Font = font;
  // Disabled captions are flat grey text: an embossed grey is too faint.
  if (!(flags & DT_CALCRECT) && !enabled) canvas.Font.Color = clGrayText;
  canvas.DrawText(text, rect, flags);
}

void XPPlaceCaption(const QWidget* control, Canvas& canvas, const QString& caption, const TFont& font, bool enabled,
                    bool showAccelChar, TXPCaptionAlignment alignment, bool wordWrap, const TRect& rect) {
  unsigned flags = DT_END_ELLIPSIS | (wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  if (alignment == xcaRight) flags |= DT_RIGHT;
  if (alignment == xcaCenter) flags |= DT_CENTER;
  TRect measured = rect;
  // The measured rectangle starts as a copy, so the caller's rectangle is untouched.
  // PlaceCaptionRect then positions the measured size within it by the alignment.
  XPDrawCaption(control, canvas, caption, font, enabled, showAccelChar, measured, flags | DT_CALCRECT);
  TRect placed = PlaceCaptionRect(rect, measured, alignment);
  XPDrawCaption(control, canvas, caption, font, enabled, showAccelChar, placed, flags);
}
