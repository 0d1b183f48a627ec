/*
 * Draws images on the canvas through its QPainter, with transparency done by one-bit masks. MaskOf
 * marks every pixel that is not the key colour, CutOut clears the pixels a mask leaves unset, and
 * the Draw and Stretch methods paint the result. DrawEmbossedMask paints one mask twice, in two
 * colours and offset by a pixel. Free helpers build an 8 x 8 two-colour pattern, read a bitmap's
 * transparent colour from its bottom-left pixel, and recolour a bitmap in place while keeping its
 * alpha.
 */
#include "platform/Canvas.h"

#include "platform/QtColors.h"
#include "platform/QtGeometry.h"

void Canvas::Draw(int x, int y, const QImage& image) { painter_.drawImage(QPoint(x, y), image); }

void Canvas::StretchDraw(const TRect& r, const QImage& image) {
  painter_.drawImage(ToQRect(r), image);
}

void Canvas::DrawTransparent(int x, int y, const QImage& image, TColor transparent) {
  DrawMasked(x, y, image, MaskOf(image, transparent));
}

// The mask is taken from the unscaled source part, so the key colour matches exactly.
// FastTransformation scales without smoothing, so the cut-out edges stay hard.
void Canvas::StretchTransparent(const TRect& dest, const QImage& image, const TRect& source, TColor transparent) {
  const QImage part = image.copy(ToQRect(source));
  const QImage cut = CutOut(part, MaskOf(part, transparent));
  painter_.drawImage(QPoint(dest.Left, dest.Top),
                     cut.scaled(dest.Width(), dest.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void Canvas::DrawMasked(int x, int y, const QImage& image, const QImage& mask) {
  painter_.drawImage(QPoint(x, y), CutOut(image, mask));
}

void Canvas::DrawMaskInColor(int x, int y, const QImage& mask, TColor c) {
  QImage solid(mask.size(), QImage::Format_ARGB32);
  solid.fill(ToQColor(c));
  DrawMasked(x, y, solid, mask);
}

void Canvas::DrawEmbossedMask(int x, int y, const QImage& mask, TColor shadow, TColor highlight) {
  // The highlight goes first, one pixel down and right, and the shadow is painted over it, so the
  // highlight shows only as a lower-right fringe. A highlight of clNone skips that pass.
  if (highlight != clNone) DrawMaskInColor(x + 1, y + 1, mask, highlight);
  DrawMaskInColor(x, y, mask, shadow);
}

QImage TwoColorPattern(TColor c1, TColor c2) {
  QImage pattern(8, 8, QImage::Format_RGB32);
  const QRgb first = ToQColor(c1).rgb();
  const QRgb second = ToQColor(c2).rgb();
  for (int y = 0; y < 8; ++y) {
    // Pixels whose x and y have the same parity take c2, the others c1: (0,0) is c2 and (1,0) is
    // c1, which gives a checkerboard.
    for (int x = 0; x < 8; ++x) pattern.setPixel(x, y, (x % 2) == (y % 2) ? second : first);
  }
  return pattern;
}

QImage MaskOf(const QImage& image, TColor transparent) {
  QImage mask(image.size(), QImage::Format_Mono);
  // Index 1 marks a pixel that is kept; CutOut clears every pixel whose index is not 1.
  mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  const QRgb key = ToQColor(transparent).rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Forcing the alpha to full compares only the RGB, so a key-coloured pixel matches whatever
      // its alpha is.
      mask.setPixel(x, y, (image.pixel(x, y) | 0xFF000000u) == key ? 0 : 1);
    }
  }
  return mask;
}

TColor TransparentColorOf(const QImage& bitmap) { return ToTColor(bitmap.pixelColor(0, bitmap.height() - 1)); }

void RecolourPixels(QImage& bitmap, const std::function<TColor(TColor)>& recolour) {
  if (bitmap.isNull()) return;
  if (bitmap.format() != QImage::Format_ARGB32 && bitmap.format() != QImage::Format_RGB32) {
    // Converting to a 32-bit format lets each scanline be read as a QRgb array; an alpha channel
    // is kept when the image has one.
    bitmap = bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  }
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
    for (int x = 0; x < bitmap.width(); ++x) {
      const QRgb rgb = ToQColor(recolour(ToTColor(QColor(row[x])) & 0xFFFFFF)).rgb();
      row[x] = (rgb & 0xFFFFFF) | (row[x] & 0xFF000000u);
    }
  }
}

QImage CutOut(const QImage& image, const QImage& mask) {
  // The function works on a converted copy, so the input image is left unchanged. Mask pixels
  // outside the mask's size count as unset, so a smaller mask clears the rest of the image.
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const bool set = x < mask.width() && y < mask.height() && mask.pixelIndex(x, y) == 1;
      if (!set) row[x] = qRgba(0, 0, 0, 0);
    }
  }
  return result;
}
