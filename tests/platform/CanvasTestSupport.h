#pragma once
#include <QImage>
#include <QPainter>

#include <functional>

#include "platform/Canvas.h"
#include "platform/QtColors.h"
#include "tests/support/gui/GuiTestEnvironment.h"

// A white picture painted through a canvas with the test font.
inline QImage Paint(int width, int height, const std::function<void(Canvas&)>& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  Canvas canvas(painter);
  canvas.Font = TFont(TestFont(), clBlack);
  draw(canvas);
  return image;
}

inline TColor PixelAt(const QImage& image, int x, int y) { return ToTColor(QColor(image.pixel(x, y))); }

// The bounding rectangle of the pixels that are not white.
inline QRect Ink(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}
