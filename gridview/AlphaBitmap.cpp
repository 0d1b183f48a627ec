/*
 * Draws a bitmap with an alpha channel by reading back the canvas pixels under it, blending the
 * bitmap into that copy and copying the result back; a bitmap without alpha goes straight to the
 * canvas.
 */
#include "gridview/AlphaBitmap.h"

#include "gridview/CanvasPixels.h"
#include "gridview/core/AlphaBlend.h"

void DrawAlphaBitmap(Canvas& canvas, int x, int y, const QImage& bitmap) {
  if (!bitmap.hasAlphaChannel()) {
    canvas.Draw(x, y, bitmap);
    return;
  }
  const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
  std::optional<QImage> work = PixelsUnder(canvas, x, y, source.width(), source.height());
  if (!work) {
    // Nothing to read back: the painter's own blend is the nearest.
    canvas.Draw(x, y, source);
    return;
  }
  // Strides are given in pixels: each ARGB32 pixel is four bytes.
  BlendBitmap(reinterpret_cast<std::uint32_t*>(work->bits()), work->bytesPerLine() / 4,
              reinterpret_cast<const std::uint32_t*>(source.constBits()), source.bytesPerLine() / 4, source.width(),
              source.height());
  CopyOnto(canvas, x, y, *work);
}
