#pragma once
#include <QImage>
#include <QObject>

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
