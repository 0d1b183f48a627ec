/*
 * Implements the engine's RGBA image: loading from platform bitmaps and the frame buffer,
 * per-pixel alpha and colour edits, normal-map building and texture upload. Colour edits go
 * through MapColors, which builds a 256-entry table once and looks up red, green and blue in it.
 * UploadTexture scales the image to power-of-two sizes and hands the pixels to
 * UploadTextureLevels, which chooses how mipmaps are made.
 */
#include "scene/GLBitmap32.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "scene/GLContext.h"
#include "scene/base/EngineUtils.h"
#include "scene/base/ScalarMath.h"

namespace {

using ByteTable = std::array<std::uint8_t, 256>;

// Entry i is √(i / 255) × 255 truncated (the engine's other square-root
// table rounds).
const ByteTable& AlphaRootTable() {
  static const ByteTable table = [] {
    ByteTable t{};
    for (int i = 0; i < 256; ++i)
      t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::sqrt(i * (1.0 / 255)) * 255);
    return t;
  }();
  return table;
}

bool IsFloatFormat(GLint format) {
  return format == GL_FLOAT_RGBA16_NV || format == GL_FLOAT_RGBA32_NV || format == GL_RGBA16F_ARB ||
         format == GL_RGBA32F_ARB;
}

std::uint8_t NormalComponent(float v) {
  // Offsets a signed value into a byte: 0 gives 128, -128 gives 0 and 127 gives 255.
  return static_cast<std::uint8_t>(VectorGeometry::RoundSingle(VectorGeometry::Clamp(v, -128, 127) + 128));
}

}  // namespace

const TClass& TGLBitmap32::Class() {
  static const TClass c("TGLBitmap32", &TPersistent::Class());
  return c;
}

void TGLBitmap32::Assign(const TPersistent* source) {
  if (source == nullptr) {
    width_ = height_ = 0;
    data_ = {};
  } else if (const auto* bitmap = dynamic_cast<const TGLBitmap32*>(source)) {
    width_ = bitmap->width_;
    height_ = bitmap->height_;
    data_ = bitmap->data_;
  } else {
    // Any other source class is left to TPersistent.
    TPersistent::Assign(source);
  }
}

void TGLBitmap32::AssignFromBitmap(const TBitmapRows& bitmap) {
  Assert(bitmap.bitsPerPixel == 24 || bitmap.bitsPerPixel == 32, "A bitmap of 24 or 32 bits per pixel is required");
  Assert(bitmap.width % 4 == 0, "The bitmap's width must be a multiple of 4");
  Assert(bitmap.width >= 0 && bitmap.height >= 0, "Negative bitmap size");
  width_ = bitmap.width;
  height_ = bitmap.height;
  Resize();
  const std::size_t bytesPerPixel = static_cast<std::size_t>(bitmap.bitsPerPixel / 8);
  for (int row = 0; row < height_; ++row) {
    const std::uint8_t* source = bitmap.bits + static_cast<std::size_t>(row) * bitmap.stride;
    // Source rows come top first; without KeepRowOrder they are flipped, so with height 4 row 0
    // lands in row 3.
    TGLPixel32* dest = RowPointer(KeepRowOrder ? row : height_ - 1 - row);
    // Source bytes come as blue, green, red and optionally alpha, and are swapped into red, green,
    // blue, alpha.
    for (int x = 0; x < width_; ++x, source += bytesPerPixel)
      dest[x] = {source[2], source[1], source[0], bytesPerPixel == 4 ? source[3] : std::uint8_t{255}};
  }
}

void TGLBitmap32::Resize() { data_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)); }

void TGLBitmap32::SetWidth(int width) {
  std::int64_t raised = width;
  // The width is raised in 64 bits so a width near the int limit cannot overflow: 5 becomes 8, and
  // INT_MAX becomes one past the limit and fails the assert.
  if (raised % 4 != 0) raised += 4 - raised % 4;
  if (raised == width_) return;
  Assert(raised >= 0, "Negative bitmap width");
  Assert(raised <= std::numeric_limits<int>::max(), "Bitmap width too large");
  width_ = static_cast<int>(raised);
  Resize();
}

void TGLBitmap32::SetHeight(int height) {
  if (height == height_) return;
  Assert(height >= 0, "Negative bitmap height");
  height_ = height;
  Resize();
}

void TGLBitmap32::CaptureFrameBuffer(int left, int top, int right, int bottom) {
  // A width of 10 gives 8; a reversed rectangle gives 0.
  width_ = std::max(right - left, 0) / 4 * 4;
  height_ = std::max(bottom - top, 0);
  Resize();
  if (!IsEmpty()) GL().ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, data_.data());
}

void TGLBitmap32::AlphaFromIntensity() {
  // Alpha is the integer mean of the three channels, so (255, 0, 0) gives 85.
  for (TGLPixel32& p : data_) p.a = static_cast<std::uint8_t>((p.r + p.g + p.b) / 3);
}

void TGLBitmap32::AlphaFromColorKey(TColor color) {
  const TColor rgb = ColorValueToRGB(color);
  AlphaFromColorKey(TGLPixel32{static_cast<std::uint8_t>(ColorRedByte(rgb)),
                               static_cast<std::uint8_t>(ColorGreenByte(rgb)),
                               static_cast<std::uint8_t>(ColorBlueByte(rgb)), 0});
}

void TGLBitmap32::AlphaFromColorKey(const TGLPixel32& key) {
  // The key's alpha is ignored; exact colour matches become transparent and all other pixels
  // opaque.
  for (TGLPixel32& p : data_) p.a = (p.r == key.r && p.g == key.g && p.b == key.b) ? 0 : 255;
}

void TGLBitmap32::FillAlpha(std::uint8_t alpha) {
  for (TGLPixel32& p : data_) p.a = alpha;
}

void TGLBitmap32::InvertAlpha() {
  for (TGLPixel32& p : data_) p.a = static_cast<std::uint8_t>(255 - p.a);
}

void TGLBitmap32::AlphaFromIntensityRoot() {
  const ByteTable& table = AlphaRootTable();
  for (TGLPixel32& p : data_) p.a = table[static_cast<std::size_t>((p.r + p.g + p.b) / 3)];
}

template <class Map>
void TGLBitmap32::MapColors(Map map) {
  // With nothing to map, the table is not built.
  if (data_.empty()) return;
  ByteTable table{};
  for (int i = 0; i < 256; ++i) table[static_cast<std::size_t>(i)] = map(i);
  for (TGLPixel32& p : data_) {
    p.r = table[p.r];
    p.g = table[p.g];
    p.b = table[p.b];
  }
}

void TGLBitmap32::ScaleBrightness(float factor) {
  Assert(factor >= 0, "The brightness factor must not be negative");
  // Limited before rounding: a product beyond every integer saturates too.
  MapColors([factor](int i) {
    // A factor of 1.5 turns 200 into 300, which is limited to 255.
    return static_cast<std::uint8_t>(VectorGeometry::RoundSingle(std::min(static_cast<float>(i) * factor, 255.0f)));
  });
}

void TGLBitmap32::ApplyGamma(float gamma) {
  Assert(gamma > 0, "Gamma must be above 0");
  // Gamma below 0.1 would give an exponent above 10, so the exponent is held at 10.
  const float exponent = gamma >= 0.1f ? 1 / gamma : 10;
  MapColors([exponent](int i) {
    const float level = VectorGeometry::Power(static_cast<float>(i) * (1.0f / 255), exponent);
    // Gamma 2 at level 64 gives (64/255)^0.5 × 255 ≈ 127.75, rounded to 128.
    return static_cast<std::uint8_t>(VectorGeometry::RoundSingle(level * 255));
  });
}

void TGLBitmap32::MakeNormalMap(float scale, bool wrapX, bool wrapY) {
  if (IsEmpty()) return;
  // Results go to a separate buffer so every gradient reads the original green values.
  std::vector<TGLPixel32> normals(data_.size());
  const auto green = [this](int x, int y) { return static_cast<float>(RowPointer(y)[x].g); };
  // Neighbours wrap by masking, or the edge repeats itself.
  const auto neighbour = [](int i, int step, int size, bool wrap) {
    if (wrap) return (i + step) & (size - 1);
    // Clamping repeats the edge: at x = 0 the left neighbour is x itself.
    return std::clamp(i + step, 0, size - 1);
  };
  for (int y = 0; y < height_; ++y) {
    const int above = neighbour(y, -1, height_, wrapY);
    const int below = neighbour(y, 1, height_, wrapY);
    for (int x = 0; x < width_; ++x) {
      const int left = neighbour(x, -1, width_, wrapX);
      const int right = neighbour(x, 1, width_, wrapX);
      // The gradients are central differences of green across the pixel, times scale.
      const float dx = (green(left, y) - green(right, y)) * scale;
      const float dy = (green(x, above) - green(x, below)) * scale;
      // n = 127 / √(dx² + dy² + 1) gives a normal of length 127; a flat area has dx = dy = 0 and
      // becomes the pixel (128, 128, 255).
      const float n = VectorGeometry::InvSqrt(dx * dx + dy * dy + 1) * 127;
      normals[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = {
          NormalComponent(dx * n), NormalComponent(dy * n), NormalComponent(n), 255};
    }
  }
  data_ = std::move(normals);
}

void TGLBitmap32::UploadTexture(GLenum target, TGLMinFilter minFilter, int& texWidth, int& texHeight,
                                GLint internalFormat) {
  if (DataSize() == 0) return;
  TGLCalls& gl = GL();
  GLint maxSize = 0;
  gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  // Each side is rounded up to a power of two and then capped, so a width of 100 becomes 128.
  const int w = std::min(RoundUpToPowerOf2(width_), maxSize);
  const int h = std::min(RoundUpToPowerOf2(height_), maxSize);
  texWidth = w;
  texHeight = h;
  if (IsFloatFormat(internalFormat)) {
    // Float formats only allocate storage; no pixels are sent.
    Assert(target == GL_TEXTURE_RECTANGLE_NV, "NV Float-type texture must use GL_TEXTURE_RECTANGLE_NV");
    gl.TexImage2D(target, 0, internalFormat, w, h, 0, GL_RGBA, GL_FLOAT, nullptr);
    return;
  }
  std::vector<TGLPixel32> scaled;
  const TGLPixel32* pixels = data_.data();
  // A scaled copy is made only when the size changed.
  if (w != width_ || h != height_) {
    scaled.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    gl.ScaleImage(GL_RGBA, width_, height_, GL_UNSIGNED_BYTE, data_.data(), w, h, GL_UNSIGNED_BYTE, scaled.data());
    pixels = scaled.data();
  }
  UploadTextureLevels(target, minFilter, w, h, internalFormat, pixels);
}

void UploadTextureLevels(GLenum target, TGLMinFilter minFilter, GLsizei width, GLsizei height, GLint internalFormat,
                         const void* rgba) {
  TGLCalls& gl = GL();
  // Non-mipmap filters need only level 0.
  if (minFilter == TGLMinFilter::miNearest || minFilter == TGLMinFilter::miLinear) {
    gl.TexImage2D(target, 0, internalFormat, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  } else if (target == GL_TEXTURE_2D && gl.HasExtension("GL_SGIS_generate_mipmap")) {
    gl.TexParameteri(target, GL_GENERATE_MIPMAP_SGIS, 1);
    gl.TexImage2D(target, 0, internalFormat, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  } else {
    gl.Build2DMipmaps(target, internalFormat, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
}
