/*
 * Shows one of up to four images cut from a single side-by-side bitmap, choosing the image from
 * the enabled and down states. SetBitmap and SetNumGlyphs both rebuild the image list through
 * Split, so either can be called first. Draw uses whatever list the last call left.
 */
#include "controls/flat/SpinGlyph.h"

#include <algorithm>

#include "platform/QtColors.h"

namespace {

enum GlyphImage { kUpImage, kDisabledImage, kDownImage };

// The pixels of the bitmap that are drawn.
QImage GlyphMask(const QImage& bitmap) {
  if (!bitmap.hasAlphaChannel()) return MaskOf(bitmap, TransparentColorOf(bitmap));
  QImage mask(bitmap.size(), QImage::Format_Mono);
  mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) mask.setPixel(x, y, qAlpha(bitmap.pixel(x, y)) >= 128 ? 1 : 0);
  }
  return mask;
}

}  // namespace

SpinGlyph::SpinGlyph() = default;
SpinGlyph::~SpinGlyph() = default;

void SpinGlyph::SetBitmap(const QImage& bitmap) {
  bitmap_ = bitmap;
  Split();
}

void SpinGlyph::SetNumGlyphs(int count) {
  // For example, 0 becomes 1 and 9 becomes 4.
  numGlyphs_ = std::clamp(count, 1, kMaxNumGlyphs);
  Split();
}

QSize SpinGlyph::ImageSize() const {
  if (bitmap_.isNull()) return {};
  // Any remainder is dropped: a 20-pixel-wide bitmap with 3 glyphs gives 6-pixel images.
  return {bitmap_.width() / numGlyphs_, bitmap_.height()};
}

void SpinGlyph::Split() {
  images_.reset();
  const QSize size = ImageSize();
  // A bitmap narrower than the glyph count, such as 3 pixels for 4 glyphs, gives width 0, leaves
  // no list, and makes Draw do nothing.
  if (size.isEmpty()) return;
  images_ = std::make_unique<ImageList>(size.width(), size.height());
  images_->Add(bitmap_, GlyphMask(bitmap_));
}

void SpinGlyph::Draw(Canvas& canvas, int x, int y, bool enabled, bool down) const {
  if (!images_) return;
  if (!enabled) {
    // The disabled image exists only from two glyphs on; with one, the up image is drawn with the
    // extra false argument.
    if (numGlyphs_ > kDisabledImage)
      images_->Draw(canvas, x, y, kDisabledImage);
    else
      images_->Draw(canvas, x, y, kUpImage, false);
    return;
  }
  // The down image needs at least three glyphs; otherwise a pressed button shows the up image.
  images_->Draw(canvas, x, y, down && numGlyphs_ > kDownImage ? kDownImage : kUpImage);
}

QImage DefaultSpinGlyph(bool up) {
  // A five-pixel triangle with a one-pixel margin, so that the bottom-left
  // pixel is background.
  QImage bitmap(7, 5, QImage::Format_RGB32);
  bitmap.fill(ToQColor(clWhite));
  for (int row = 0; row < 3; ++row) {
    // For the up arrow, rows 0..2 give half-widths 0, 1 and 2, so x 3, then 2..4, then 1..5 are
    // filled on y 1..3. Row 4 and column 0 stay white.
    const int half = up ? row : 2 - row;
    for (int x = 3 - half; x <= 3 + half; ++x) bitmap.setPixel(x, row + 1, qRgb(0, 0, 0));
  }
  return bitmap;
}
