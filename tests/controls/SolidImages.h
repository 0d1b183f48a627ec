#pragma once
#include <QColor>
#include <QImage>

#include "platform/ImageList.h"

// Appends one image of the list's size in a single colour; its index.
inline int AddSolidImage(ImageList& images, Qt::GlobalColor color) {
  QImage picture(images.Width(), images.Height(), QImage::Format_RGB32);
  picture.fill(color);
  return images.Add(picture);
}
