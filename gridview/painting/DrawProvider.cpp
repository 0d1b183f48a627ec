/*
 * Draws button faces, bitmaps and row indicator cells on a Canvas. Buttons and indicators share a
 * right arrow centred in their rectangle. DrawIndicator builds on TGraphicsProvider's button face,
 * as DrawButton does when pressed. Alpha bitmaps go through MixOnto, whose callback blends each
 * pixel with BlendColors. Pen and brush changes made here are put back before returning.
 */
#include "gridview/painting/DrawProvider.h"

#include "gridview/core/CalcProvider.h"
#include "gridview/core/ColorMixing.h"
#include "gridview/painting/CanvasPixels.h"
#include "gridview/painting/GraphicsProvider.h"
#include "platform/QtColors.h"

namespace {

// A right-pointing arrow, width x (2 * width - 1), filled in one colour and
// centred in the rectangle.
void DrawRightArrow(Canvas& canvas, const TRect& rect, int width, TColor color) {
  // Example: width 6 gives a 6 x 11 box. The tip at (X + 5, Y + 5) lies on row 5, the middle of
  // rows 0 to 10, so both slanted sides have the same length.
  const int height = 2 * width - 1;
  const TPoint at = TCalcProvider::PlaceBox(width, height, vaMiddle, taCenter, rect, 0);
  // The whole pen and brush are saved and restored, so the caller's drawing state is unchanged
  // after the arrow.
  const TPen pen = canvas.Pen;
  const TBrush brush = canvas.Brush;
  canvas.Pen = TPen{color};
  canvas.Brush.Color = color;
  canvas.Brush.Style = bsSolid;
  canvas.Polygon({{at.X, at.Y}, {at.X + width - 1, at.Y + width - 1}, {at.X, at.Y + height - 1}});
  canvas.Pen = pen;
  canvas.Brush = brush;
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

void TDrawProvider::DrawButton(Canvas& canvas, const TRect& rect, bool pressed, bool disabled, bool dropArrow) {
  const int left = rect.Left, top = rect.Top, right = rect.Right, bottom = rect.Bottom;
  if (pressed) {
    TGraphicsProvider::DrawButtonFace(canvas, rect, true);
  } else {
    const TPen pen = canvas.Pen;
    // The fill leaves the outer left, top and right pixels for the edge lines drawn next.
    canvas.FillRect(Rect(left + 1, top + 1, right - 1, bottom), clBtnFace);
    canvas.Pen = TPen{clBtnHighlight};
    // The left edge reaches one pixel below the rectangle.
    Line(canvas, left, top, left, bottom + 1);
    Line(canvas, left + 2, top, right - 2, top);
    // The top row lies outside the fill, so the pixels beside the ends of the highlight line are
    // given the face colour by hand.
    canvas.SetPixel(left + 1, top, clBtnFace);
    canvas.SetPixel(right - 2, top, clBtnFace);
    canvas.Pen = TPen{clBtnShadow};
    Line(canvas, right - 1, top, right - 1, bottom);
    Line(canvas, left + 2, bottom - 1, right - 2, bottom - 1);
    canvas.SetPixel(left + 1, bottom - 1, clBtnFace);
    canvas.SetPixel(right - 2, bottom - 1, clBtnFace);
    canvas.Pen = pen;
  }
  // The arrow and the inversion come after the face so both cover it; inverting last also inverts
  // the arrow.
  if (dropArrow) DrawRightArrow(canvas, rect, 6, clWindowText);
  if (disabled) canvas.InvertRect(rect);
}

void TDrawProvider::DrawGraphic(Canvas& canvas, int x, int y, const QImage& bitmap, std::optional<TColor> transparent) {
  if (!bitmap.hasAlphaChannel()) {
    if (transparent) {
      canvas.DrawTransparent(x, y, bitmap, *transparent);
    } else {
      canvas.Draw(x, y, bitmap);
    }
    return;
  }
  // Each pixel is mixed with its own alpha, and the result replaces the canvas pixel in under,
  // which MixOnto then draws.
  MixOnto(canvas, x, y, bitmap, [](const QImage& source, QImage& under) {
    for (int row = 0; row < source.height(); ++row) {
      const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
      auto* to = reinterpret_cast<QRgb*>(under.scanLine(row));
      for (int column = 0; column < source.width(); ++column) {
        const TColor mixed = BlendColors(ToTColor(QColor::fromRgb(from[column])), ToTColor(QColor::fromRgb(to[column])),
                                         qAlpha(from[column]));
        to[column] = ToQColor(mixed).rgb();
      }
    }
  });
}

void TDrawProvider::DrawIndicator(Canvas& canvas, const TRect& rect, bool marked, bool current, bool oldStyle) {
  // oldStyle is passed as DrawButtonFace's pressed flag. A marked row's arrow has width 4, so it
  // is 4 x 7 pixels.
  TGraphicsProvider::DrawButtonFace(canvas, rect, oldStyle);
  if (marked) DrawRightArrow(canvas, rect, 4, current ? clWindowText : clBtnShadow);
}
