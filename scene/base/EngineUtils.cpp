/*
 * Small shared colour and number helpers.
 */
#include "scene/base/EngineUtils.h"

#include <cmath>

TColor ColorValueToRGB(TColor color) {
  return (color & 0x80000000u) ? ColorToRGB(0xFF000000u | (color & 0xFF)) : color;
}

std::int32_t RoundUpToPowerOf2(std::int32_t value) {
  constexpr std::int32_t kLargest = std::int32_t{1} << 30;
  // The cap keeps `result <<= 1` from overflowing. Values of 1 or less, including negative ones,
  // give 1.
  if (value > kLargest) return kLargest;
  std::int32_t result = 1;
  while (result < value) result <<= 1;
  return result;
}

const std::array<std::uint8_t, 256>& Sqrt255Table() {
  static const std::array<std::uint8_t, 256> table = [] {
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
      t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(std::sqrt(i / 255.0) * 255));
    return t;
  }();
  return table;
}
