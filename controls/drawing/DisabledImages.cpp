/*
 * Produces greyed glyph pictures for disabled controls with the canvas's embossed-mask drawing,
 * and cuts single cells out of a glyph strip.
 */
#include "controls/drawing/DisabledImages.h"

#include <algorithm>

#include "platform/QtColors.h"

QImage DisabledBitmap(const QImage& glyph, TColor transparent, TColor background) {
  // The result is a 32-bit RGB picture filled with the background before the emboss is drawn on
  // it.
  QImage result(glyph.size(), QImage::Format_RGB32);
  result.fill(ToQColor(background));
  const QImage mask = MaskOf(glyph, transparent);
  QPainter painter(&result);
  Canvas canvas(painter);
  canvas.DrawEmbossedMask(0, 0, mask);
  return result;
}

void DrawDisabledImage(const ImageList& images, Canvas& canvas, int x, int y, int index, bool highlight,
                       TColor shadowColor, TColor highlightColor) {
  // An index outside the list returns before anything is drawn.
  if (index < 0 || index >= images.Count()) return;
  canvas.DrawEmbossedMask(x, y, images.Mask(index), shadowColor, highlight ? highlightColor : clNone);
}

QImage BitmapCell(const QImage& source, int columns, int rows, int index) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  index = std::max(index, 0);
  const int width = source.width() / columns;
  const int height = source.height() / rows;
  // Cell sizes use integer division, so leftover pixels at the right and bottom belong to no cell.
  // Example: a 64 x 16 strip of 4 columns gives index 2 at x 32, 16 pixels wide.
  return source.copy(index % columns * width, index / columns * height, width, height);
}
