#pragma once
#include <QImage>
#include <QSize>

#include <memory>

#include "platform/Canvas.h"
#include "platform/ImageList.h"

// The picture of a spin button half: a bitmap holding NumGlyphs images side
// by side, for the up, disabled, down and exclusive looks in this order. A
// look without an image of its own shows the first one, except the disabled
// look of a single image, which is its shape embossed. The colour of the
// bitmap's bottom-left pixel is left out; a bitmap with an alpha channel
// leaves out its transparent pixels instead.
class SpinGlyph {
 public:
  static constexpr int kMaxNumGlyphs = 4;

  SpinGlyph();
  ~SpinGlyph();

  const QImage& Bitmap() const { return bitmap_; }
  void SetBitmap(const QImage& bitmap);
  int NumGlyphs() const { return numGlyphs_; }
  // Taken into 1..kMaxNumGlyphs.
  void SetNumGlyphs(int count);

  // The size of one image; empty without a bitmap.
  QSize ImageSize() const;
  // The image for the look with its top-left corner at (x, y).
  void Draw(Canvas& canvas, int x, int y, bool enabled, bool down) const;

 private:
  void Split();

  QImage bitmap_;
  int numGlyphs_ = 1;
  std::unique_ptr<ImageList> images_;  // the bitmap cut into its images
};

// The arrows a spin button shows unless it is given glyphs of its own: a
// small black triangle pointing up or down.
QImage DefaultSpinGlyph(bool up);
