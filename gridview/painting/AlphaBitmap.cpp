/*
 * Draws a bitmap on a canvas: one with an alpha channel is blended with BlendBitmap over the
 * pixels already shown, through MixOnto; any other is drawn directly.
 */
#include "gridview/painting/AlphaBitmap.h"

#include "gridview/core/AlphaBlend.h"
#include "gridview/painting/CanvasPixels.h"

void DrawAlphaBitmap(Canvas& canvas, int x, int y, const QImage& bitmap) {
  if (!bitmap.hasAlphaChannel()) {
    canvas.Draw(x, y, bitmap);
    return;
  }
  MixOnto(canvas, x, y, bitmap, [](const QImage& source, QImage& under) {
    // Row strides are passed in 32-bit pixels, so bytesPerLine is divided by four.
    BlendBitmap(reinterpret_cast<std::uint32_t*>(under.bits()), under.bytesPerLine() / 4,
                reinterpret_cast<const std::uint32_t*>(source.constBits()), source.bytesPerLine() / 4, source.width(),
                source.height());
  });
}
