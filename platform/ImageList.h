#pragma once
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

// Images of one fixed size, each with a one-bit mask (set pixels belong to
// the image), for tool bars, menus, tabs and buttons. Every change is
// announced through Changed().
class ImageList : public QObject {
  Q_OBJECT

 public:
  ImageList(int width, int height, QObject* parent = nullptr);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }

  // A picture wider than the list holds several images side by side; each
  // becomes one entry. Without a mask every pixel belongs to the image.
  // Returns the index of the first new image.
  int Add(const QImage& picture, const QImage& mask = QImage());
  // The same with the pixels of maskColor left out.
  int AddMasked(const QImage& picture, TColor maskColor);
  void Replace(int index, const QImage& image, const QImage& mask = QImage());
  void Delete(int index);
  void Clear();

  QImage Image(int index) const { return images_.at(static_cast<std::size_t>(index)); }
  QImage Mask(int index) const { return masks_.at(static_cast<std::size_t>(index)); }

  // Disabled images are the mask embossed: clBtnHighlight one pixel right
  // and down, clBtnShadow in place. An index outside the list draws nothing.
  void Draw(Canvas& canvas, int x, int y, int index, bool enabled = true) const;

 signals:
  void Changed();

 private:
  QImage Fitted(const QImage& image) const;
  QImage FittedMask(const QImage& mask) const;

  int width_;
  int height_;
  std::vector<QImage> images_;
  std::vector<QImage> masks_;
};

// A control's hold on an image list: the list it draws from, and its
// handler after every change of the list and when the list is destroyed
// (the link then holds none). The handler never runs once the link is gone.
class ImageListLink {
 public:
  explicit ImageListLink(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
  ~ImageListLink() { Release(); }
  ImageListLink(const ImageListLink&) = delete;
  ImageListLink& operator=(const ImageListLink&) = delete;

  ImageList* Images() const { return images_; }
  // Follows `images` from now on (nullptr: none); false, changing nothing,
  // when it follows that list already.
  bool SetImages(ImageList* images);

 private:
  void Release();

  QPointer<ImageList> images_;
  QMetaObject::Connection changed_;
  QMetaObject::Connection destroyed_;
  std::function<void()> onChange_;
};
