/*
 * Builds a QIcon from one image of an image list by drawing the image into a transparent pixmap
 * for each icon state. The disabled state comes from a second list when that list holds the index.
 */
#include "controls/drawing/ImageListIcons.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Picture(const ImageList& images, int index, bool enabled) {
  QImage picture(images.Width(), images.Height(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  Canvas canvas(painter);
  images.Draw(canvas, 0, 0, index, enabled);
  painter.end();
  return QPixmap::fromImage(picture);
}

}  // namespace

QIcon ImageListIcon(const ImageList& images, const ImageList* disabledImages, int index) {
  if (index < 0 || index >= images.Count()) return {};
  QIcon icon;
  icon.addPixmap(Picture(images, index, true), QIcon::Normal);
  if (disabledImages && index < disabledImages->Count()) {
    // The disabled list's image is drawn in its enabled form, since it already carries the
    // disabled look.
    icon.addPixmap(Picture(*disabledImages, index, true), QIcon::Disabled);
  } else {
    icon.addPixmap(Picture(images, index, false), QIcon::Disabled);
  }
  return icon;
}
