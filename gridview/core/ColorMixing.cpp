/*
 * Mixes two colours channel by channel, either by a fractional ratio with rounding or by an 8-bit
 * alpha using integer shifts.
 */
#include "gridview/core/ColorMixing.h"

#include <cstdint>

#include "platform/core/Assertion.h"
#include "platform/core/Rounding.h"

TColor MixColors(TColor c1, TColor c2, double ratio) {
  const TColor a = ColorToRGB(c1), b = ColorToRGB(c2);
  // Example: x 0, y 255 and ratio 0.5 give 127.5, which rounds to the even 128.
  auto mix = [ratio](int x, int y) { return static_cast<int>(RoundHalfEven(y * ratio + x * (1 - ratio))); };
  return RGB(mix(ColorRedByte(a), ColorRedByte(b)), mix(ColorGreenByte(a), ColorGreenByte(b)),
             mix(ColorBlueByte(a), ColorBlueByte(b)));
}

TColor BlendColors(TColor c1, TColor c2, int alpha) {
  Assert(alpha >= 0 && alpha <= 255, "Assertion failure");
  const TColor a = ColorToRGB(c1), b = ColorToRGB(c2);
  const auto weight = static_cast<std::uint32_t>(alpha);
  // Red and blue side by side in one word: 255 * 255 stays inside 16 bits,
  // so the two products never meet.
  const std::uint32_t redBlue = ((a & 0xFF00FF) * weight + (b & 0xFF00FF) * (255 - weight)) >> 8;
  // Green is weighted in its own pass: at bits 8 to 15 its product stays below bit 24, and the
  // shift brings it back down.
  const std::uint32_t green = ((a & 0x00FF00) * weight + (b & 0x00FF00) * (255 - weight)) >> 8;
  // The masks drop the bits each shift carried down from a neighbouring channel; alpha 255 with
  // red 255 over 0 gives (255 * 255) >> 8 = 254.
  return (redBlue & 0xFF00FF) | (green & 0x00FF00);
}
