#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Colors.h"
#include "scene/GLCalls.h"
#include "scene/base/Classes.h"

// How a texture is minified; the first two use no mipmaps.
enum class TGLMinFilter {
  miNearest,
  miLinear,
  miNearestMipmapNearest,
  miLinearMipmapNearest,
  miNearestMipmapLinear,
  miLinearMipmapLinear,
};

// One pixel in OpenGL's byte order.
struct TGLPixel32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const TGLPixel32&, const TGLPixel32&) = default;
};

// The rows of a platform bitmap, top row first: 24 bits per pixel (blue,
// green, red) or 32 (blue, green, red, alpha), `stride` bytes apart.
struct TBitmapRows {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::size_t stride = 0;
  const std::uint8_t* bits = nullptr;
};

// The engine's in-memory image: Width × Height RGBA pixels, Width always a
// multiple of 4, row 0 at the bottom of the picture (OpenGL's order). It is
// what textures hand to OpenGL and what a frame is read back into.
class TGLBitmap32 : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // Another TGLBitmap32 is copied whole; none empties the image.
  void Assign(const TPersistent* source) override;
  // A 24- or 32-bit bitmap whose width is a multiple of 4: each pixel
  // becomes red, green, blue and alpha (255 for 24 bits). Its top row lands
  // in the last row unless KeepRowOrder is set.
  void AssignFromBitmap(const TBitmapRows& bitmap);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::size_t DataSize() const { return data_.size() * sizeof(TGLPixel32); }
  TGLPixel32* Data() { return data_.data(); }
  const TGLPixel32* Data() const { return data_.data(); }
  TGLPixel32* RowPointer(int y) {
    return data_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  const TGLPixel32* RowPointer(int y) const {
    return data_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }

  // A width that is not a multiple of 4 is raised to the next one. The
  // pixels are not rearranged.
  void SetWidth(int width);
  void SetHeight(int height);

  bool KeepRowOrder = false;

  // Reads the current read buffer from its lower-left corner; the rectangle
  // gives only the size. The width is rounded down to a multiple of 4, so a
  // rectangle under 4 pixels wide gives an empty image.
  void CaptureFrameBuffer(int left, int top, int right, int bottom);

  // Alpha derived from the colours, or set.
  void AlphaFromIntensity();
  void AlphaFromColorKey(TColor color);
  void AlphaFromColorKey(const TGLPixel32& pixel);
  void FillAlpha(std::uint8_t alpha);
  void InvertAlpha();
  // Alpha is √(intensity / 255) × 255, truncated.
  void AlphaFromIntensityRoot();

  // Red, green and blue times `factor` (not below 0), at most 255.
  void ScaleBrightness(float factor);
  // Red, green and blue raised to 1/gamma (gamma above 0; the exponent is
  // 10 for gamma under 0.1).
  void ApplyGamma(float gamma);
  // Replaces the image by the normal map of its green channel. Wrapping
  // is exact only for power-of-two sizes.
  void MakeNormalMap(float scale, bool wrapX, bool wrapY);

  // Uploads to the bound texture of `target`, scaled to power-of-two sizes
  // no larger than the driver allows, which it reports. Nothing happens for
  // an empty image.
  void UploadTexture(GLenum target, TGLMinFilter minFilter, int& texWidth, int& texHeight, GLint internalFormat);

 private:
  void Resize();
  template <class Map>
  void MapColors(Map map);

  int width_ = 0;
  int height_ = 0;
  std::vector<TGLPixel32> data_;
};
