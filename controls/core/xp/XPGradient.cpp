/*
 * Builds the colour ramp of a banded gradient and paints it into a pixel bitmap. XPGradientPixels
 * first paints whole lines along the gradient. When dithered, it scatters pixels of each earlier
 * band into the next one inside a strip of at most 16 lines, then copies that strip over the
 * remaining lines. Offsets come only from the given random source, so a fixed source repeats the
 * same picture.
 */
#include "controls/core/xp/XPGradient.h"

#include <algorithm>

#include "controls/core/drawing/ColorRamp.h"
#include "platform/core/MulDiv.h"

namespace {

constexpr int kDitherStrip = 16;

}  // namespace

std::vector<TColor> XPGradientRamp(TColor first, TColor last, int count) {
  if (count <= 0) return {};
  const TColor from = ColorToRGB(first);
  const TColor to = ColorToRGB(last);
  // One colour skips RampColor, whose divisor count - 1 would be zero.
  if (count == 1) return {from};
  std::vector<TColor> ramp;
  ramp.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) ramp.push_back(RampColor(from, to, i, count - 1, TRampRounding::HalfToEven));
  return ramp;
}

TPixelBitmap XPGradientPixels(int width, int height, TColor first, TColor last, int count, TXPGradientStyle style,
                              bool dithered, const TRandomSource& random) {
  TPixelBitmap bitmap;
  bitmap.Width = std::max(0, width);
  bitmap.Height = std::max(0, height);
  // With count 0 or less the ramp is empty and the picture stays all in the first colour.
  bitmap.Pixels.assign(static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height),
                       ColorToRGB(first));
  const bool reversed = style == xgsRightToLeft || style == xgsBottomToTop;
  // Bands still start at position 0, so a reversed picture begins with `last` at the left or top.
  const std::vector<TColor> ramp = reversed ? XPGradientRamp(last, first, count) : XPGradientRamp(first, last, count);
  // Bands run along `along` (x for the left-to-right styles); the strip of
  // dithered lines runs across it.
  const bool acrossWidth = style == xgsLeftToRight || style == xgsRightToLeft;
  const int along = acrossWidth ? bitmap.Width : bitmap.Height;
  const int across = acrossWidth ? bitmap.Height : bitmap.Width;
  const auto set = [&bitmap, acrossWidth](int a, int c, TColor color) {
    const int x = acrossWidth ? a : c;
    const int y = acrossWidth ? c : a;
    bitmap.Pixels[static_cast<std::size_t>(y * bitmap.Width + x)] = color;
  };
  // Example: along 100 and count 4 give bands starting at 0, 25, 50 and 75.
  const auto bandStart = [&](int i) { return MulDiv(i, along, count); };

  // Each band is painted over the ones before it, up to the far edge.
  std::vector<TColor> line(static_cast<std::size_t>(along), ColorToRGB(first));
  for (int i = 0; i < count; ++i) {
    // Each position ends up with the last band that starts at or before it.
    for (int a = std::max(0, bandStart(i)); a < along; ++a)
      line[static_cast<std::size_t>(a)] = ramp[static_cast<std::size_t>(i)];
  }
  for (int a = 0; a < along; ++a) {
    for (int c = 0; c < across; ++c) set(a, c, line[static_cast<std::size_t>(a)]);
  }
  // Fewer than two bands leave no band edge to fray.
  if (!dithered || count < 2) return bitmap;

  const int strip = std::min(kDitherStrip, across);
  // Example: along 100 with 5 bands gives reach 25. Step j puts the earlier band's colour at a
  // random offset of 0 to j - 1 behind the band start.
  const int reach = along / (count - 1);
  for (int i = 1; i < count; ++i) {
    for (int c = 0; c < strip; ++c) {
      for (int j = 0; j <= reach; ++j) {
        const int a = bandStart(i) + (j > 0 ? random(j) : 0);
        // Offsets that land past the far edge are dropped.
        if (a >= 0 && a < along) set(a, c, ramp[static_cast<std::size_t>(i - 1)]);
      }
    }
  }
  // Starting at 16 rather than at `strip` means a picture narrower than 16 lines gets no copying.
  for (int c = kDitherStrip; c < across; ++c) {
    for (int a = 0; a < along; ++a) {
      const int source = c % kDitherStrip;
      const int sx = acrossWidth ? a : source;
      const int sy = acrossWidth ? source : a;
      set(a, c, bitmap.At(sx, sy));
    }
  }
  return bitmap;
}
