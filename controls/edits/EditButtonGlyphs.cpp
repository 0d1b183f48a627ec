/*
 * Draws the edit buttons' pictures in code. The file and folder glyphs are 14 x 12, drawn on a
 * fuchsia background that the image list masks out, in a classic or a themed palette. The ellipsis
 * and arrow bitmaps are black on white. The default glyphs go into one image list owned by the
 * application and are added lazily, one entry per glyph and look. Their indexes are remembered
 * until that list is replaced.
 */
#include "controls/edits/EditButtonGlyphs.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

#include <array>

#include "controls/core/edits/EllipsisGlyph.h"
#include "platform/QtColors.h"
#include "platform/ThemeServices.h"

namespace {

constexpr int kWidth = 14;
constexpr int kHeight = 12;
constexpr TColor kTransparent = clFuchsia;

struct GlyphColors {
  QColor Outline;
  QColor Fill;
  QColor Detail;
};

GlyphColors ColorsOf(bool themed) {
  if (themed) return {QColor(0x5A, 0x6E, 0x8C), QColor(0xF4, 0xD0, 0x6A), QColor(0x8C, 0x9C, 0xB4)};
  return {Qt::black, QColor(0xFF, 0xFF, 0x00), QColor(0x80, 0x80, 0x80)};
}

QImage Blank() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(ToQColor(kTransparent));
  return image;
}

// A sheet of paper with its top-right corner folded and lines of text.
QImage FileGlyph(bool themed) {
  const GlyphColors colors = ColorsOf(themed);
  QImage image = Blank();
  QPainter p(&image);
  p.setPen(colors.Outline);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({QPoint(2, 0), QPoint(8, 0), QPoint(11, 3), QPoint(11, 11), QPoint(2, 11)}));
  p.drawPolyline(QPolygon({QPoint(8, 0), QPoint(8, 3), QPoint(11, 3)}));
  p.setPen(colors.Detail);
  for (int y = 5; y <= 9; y += 2) p.drawLine(4, y, 9, y);
  return image;
}

// A closed folder with its tab.
QImage FolderGlyph(bool themed) {
  const GlyphColors colors = ColorsOf(themed);
  QImage image = Blank();
  QPainter p(&image);
  p.setPen(colors.Outline);
  p.setBrush(colors.Fill);
  p.drawPolygon(QPolygon({QPoint(0, 2), QPoint(5, 2), QPoint(6, 3), QPoint(13, 3), QPoint(13, 11), QPoint(0, 11)}));
  p.drawLine(1, 5, 12, 5);
  return image;
}

}  // namespace

// The QPointer turns null once the list is destroyed along with qApp, so a later call makes a
// fresh list instead of returning a pointer to a destroyed one.
ImageList& DefaultEditImages() {
  // Belongs to the application, so it goes before Qt does.
  static QPointer<ImageList> images;
  if (!images) images = new ImageList(kWidth, kHeight, qApp);
  return *images;
}

int DefaultEditImageIndex(DefaultEditGlyph glyph) {
  static QPointer<ImageList> madeIn;
  // By glyph, then look (classic, themed); -1 until made.
  static std::array<std::array<int, 2>, 2> indexes;
  ImageList& images = DefaultEditImages();
  // A new list holds none of the glyphs, so every remembered index goes back to -1 and each glyph
  // is added again on its next use.
  if (madeIn != &images) {
    madeIn = &images;
    indexes = {{{-1, -1}, {-1, -1}}};
  }
  const bool themed = ThemeServices::ThemesEnabled();
  // Example: Folder with themes on uses indexes[1][1]; the same glyph with themes off is a
  // separate entry.
  int& index = indexes[static_cast<std::size_t>(glyph)][themed ? 1 : 0];
  if (index < 0) {
    index = images.AddMasked(glyph == DefaultEditGlyph::File ? FileGlyph(themed) : FolderGlyph(themed), kTransparent);
  }
  return index;
}

QImage EllipsisBitmap(int buttonWidth) {
  const TEllipsisGlyph glyph = EllipsisGlyphFor(buttonWidth);
  QImage image(glyph.Width, TEllipsisGlyph::kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Dot pixels that would fall outside the image's width are skipped one by one.
  for (int left : glyph.DotLeft) {
    for (int dx = 0; dx < TEllipsisGlyph::kDotSize; ++dx) {
      for (int dy = 0; dy < TEllipsisGlyph::kDotSize; ++dy) {
        const int x = left + dx;
        if (x >= 0 && x < glyph.Width) image.setPixel(x, TEllipsisGlyph::kDotTop + dy, qRgb(0, 0, 0));
      }
    }
  }
  return image;
}

QImage DropDownArrowBitmap() {
  QImage image(7, 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Row r covers x from r to 6 - r, giving 7, 5, 3 and 1 pixels, so the tip is at the bottom.
  for (int row = 0; row < 4; ++row) {
    for (int x = row; x < 7 - row; ++x) image.setPixel(x, row, qRgb(0, 0, 0));
  }
  return image;
}
