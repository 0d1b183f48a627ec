/*
 * Produces greyed-out images. DisabledBitmap and DrawDisabledImage draw a glyph's mask twice, the
 * highlight one pixel right and down and the shadow in place, which gives an embossed look.
 * BitmapCell cuts one cell out of an image laid out as a grid.
 */
#include "controls/DisabledImages.h"

#include <algorithm>

#include "platform/QtColors.h"

QImage DisabledBitmap(const QImage& glyph, TColor transparent, TColor background) {
  QImage result(glyph.size(), QImage::Format_RGB32);
  result.fill(ToQColor(background));
  const QImage mask = MaskOf(glyph, transparent);
  QPainter painter(&result);
  Canvas canvas(painter);
  // The highlight is drawn first, so the shadow drawn in place covers it wherever the two overlap.
  canvas.DrawMaskInColor(1, 1, mask, clBtnHighlight);
  canvas.DrawMaskInColor(0, 0, mask, clBtnShadow);
  return result;
}

void DrawDisabledImage(const ImageList& images, Canvas& canvas, int x, int y, int index, bool highlight,
                       TColor shadowColor, TColor highlightColor) {
  // An index outside the list draws nothing.
  if (index < 0 || index >= images.Count()) return;
  const QImage mask = images.Mask(index);
  if (highlight) canvas.DrawMaskInColor(x + 1, y + 1, mask, highlightColor);
  canvas.DrawMaskInColor(x, y, mask, shadowColor);
}

QImage BitmapCell(const QImage& source, int columns, int rows, int index) {
  // Clamping columns and rows to at least 1 avoids dividing by zero. For a 64x32 image with 4
  // columns and 2 rows, index 5 gives the 16x16 cell at (16, 16).
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  index = std::max(index, 0);
  const int width = source.width() / columns;
  const int height = source.height() / rows;
  return source.copy(index % columns * width, index / columns * height, width, height);
}
