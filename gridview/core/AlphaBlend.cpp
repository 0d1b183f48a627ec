#include "gridview/core/AlphaBlend.h"

namespace {

constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
constexpr std::uint32_t kRoundEven = 0x00800080;

// Bytes 0 and 2 of a word, each weighted and rounded, in their own lanes:
// 255 * 255 + 128 stays below 0x10000, so a lane never carries into the next.
std::uint32_t WeighEvenBytes(std::uint32_t word, std::uint32_t weight) {
  return (((word & kEvenBytes) * weight + kRoundEven) >> 8) & kEvenBytes;
}

}  // namespace

void BlendLine(const std::uint32_t* source, std::uint32_t* dest, std::size_t count) {
  for (std::size_t n = 0; n < count; ++n) {
    const std::uint32_t s = source[n];
    const std::uint32_t a = s >> 24;
    if (a == 0) continue;
    if (a == 255) {
      dest[n] = s;
      continue;
    }
    const std::uint32_t d = dest[n];
    const std::uint32_t low = WeighEvenBytes(s, a) + WeighEvenBytes(d, 255 - a);
    const std::uint32_t high = WeighEvenBytes(s >> 8, a) + WeighEvenBytes(d >> 8, 255 - a);
    dest[n] = low | (high << 8);
  }
}

void BlendBitmap(std::uint32_t* dest, std::ptrdiff_t destStride, const std::uint32_t* source,
                 std::ptrdiff_t sourceStride, int width, int height) {
  for (int y = 0; y < height; ++y)
    BlendLine(source + y * sourceStride, dest + y * destStride, static_cast<std::size_t>(width));
}
