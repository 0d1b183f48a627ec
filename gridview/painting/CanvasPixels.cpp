#include "gridview/painting/CanvasPixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <optional>

namespace {

// The canvas's pixels under a width x height area at (x, y).
std::optional<QImage> PixelsUnder(Canvas& canvas, int x, int y, int width, int height) {
  QPainter& painter = canvas.Painter();
  const QPaintEngine* engine = painter.paintEngine();
  if (!engine || !engine->paintDevice() || engine->paintDevice()->devType() != QInternal::Image) return std::nullopt;
  // A widget paints into its window's image at its offset in the window.
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxTranslate) return std::nullopt;
  const auto& target = *static_cast<const QImage*>(engine->paintDevice());
  const QRect area(x + qRound(toDevice.dx()), y + qRound(toDevice.dy()), width, height);
  return target.copy(area).convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void MixOnto(Canvas& canvas, int x, int y, const QImage& bitmap, const PixelMix& mix) {
  const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
  std::optional<QImage> under = PixelsUnder(canvas, x, y, source.width(), source.height());
  if (!under) {
    canvas.Draw(x, y, source);
    return;
  }
  mix(source, *under);
  canvas.Draw(x, y, under->convertToFormat(QImage::Format_RGB32));
}
