/*
 * Keeps fixed-size images and their one-bit masks in two parallel vectors that every mutator
 * changes together before emitting Changed. Incoming pictures are cut into list-width pieces and
 * padded or cropped to the list size. ImageListLink ties a handler to a list's Changed and
 * destroyed signals, and disconnects both when it switches lists or is itself destroyed.
 */
#include "platform/ImageList.h"

#include <algorithm>

ImageList::ImageList(int width, int height, QObject* parent)
    : QObject(parent), width_(std::max(1, width)), height_(std::max(1, height)) {}

QImage ImageList::Fitted(const QImage& image) const {
  QImage fitted(width_, height_, QImage::Format_RGB32);
  fitted.fill(Qt::black);
  QPainter painter(&fitted);
  // Drawn at the origin on black: a larger image is cropped, and a smaller one leaves black to the
  // right and below.
  painter.drawImage(0, 0, image);
  return fitted;
}

QImage ImageList::FittedMask(const QImage& mask) const {
  QImage fitted(width_, height_, QImage::Format_Mono);
  fitted.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // A null mask sets every pixel; pixels beyond a smaller mask stay unset.
      const bool set = mask.isNull() || (x < mask.width() && y < mask.height() && mask.pixelIndex(x, y) == 1);
      fitted.setPixel(x, y, set ? 1 : 0);
    }
  }
  return fitted;
}

int ImageList::Add(const QImage& picture, const QImage& mask) {
  const int first = Count();
  // A 48-wide picture in a 16-wide list adds 3 entries; a picture narrower than 16 still adds 1.
  const int pieces = std::max(1, picture.width() / width_);
  for (int i = 0; i < pieces; ++i) {
    images_.push_back(Fitted(picture.copy(i * width_, 0, width_, height_)));
    masks_.push_back(FittedMask(mask.isNull() ? mask : mask.copy(i * width_, 0, width_, height_)));
  }
  emit Changed();
  return first;
}

int ImageList::AddMasked(const QImage& picture, TColor maskColor) {
  return Add(picture, MaskOf(picture, maskColor));
}

void ImageList::Replace(int index, const QImage& image, const QImage& mask) {
  if (index < 0 || index >= Count()) return;
  images_[static_cast<std::size_t>(index)] = Fitted(image);
  masks_[static_cast<std::size_t>(index)] = FittedMask(mask);
  emit Changed();
}

void ImageList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  images_.erase(images_.begin() + index);
  masks_.erase(masks_.begin() + index);
  emit Changed();
}

void ImageList::Clear() {
  images_.clear();
  masks_.clear();
  emit Changed();
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  const QImage& mask = masks_[static_cast<std::size_t>(index)];
  if (enabled) {
    canvas.DrawMasked(x, y, images_[static_cast<std::size_t>(index)], mask);
    return;
  }
  canvas.DrawEmbossedMask(x, y, mask);
}

bool ImageListLink::SetImages(ImageList* images) {
  if (images == images_) return false;
  Release();
  images_ = images;
  if (images) {
    changed_ = QObject::connect(images, &ImageList::Changed, [this] { onChange_(); });
    destroyed_ = QObject::connect(images, &QObject::destroyed, [this] {
      // Disconnects and clears before the handler runs, so the handler sees Images() as nullptr.
      Release();
      onChange_();
    });
  }
  return true;
}

void ImageListLink::Release() {
  QObject::disconnect(changed_);
  QObject::disconnect(destroyed_);
  images_ = nullptr;
}
