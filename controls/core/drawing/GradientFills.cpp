/*
 * Splits a rectangle into equal bands along the fill direction and colours each one a step further
 * from the start colour to the end colour through RampColor, with any leftover pixels as one extra
 * band. Reversed directions swap the two colours, so bands are always laid out from the top or
 * left edge.
 */
#include "controls/core/drawing/GradientFills.h"

#include <algorithm>
#include <utility>

#include "controls/core/drawing/ColorRamp.h"

std::vector<TColorFill> GradientFills(const TRect& rect, TColor startColor, TColor endColor,
                                      TFillDirection direction, std::uint8_t colorCount) {
  if ((startColor == clNone && endColor == clNone) || rect.IsEmpty()) return {};
  TColor start = ColorToRGB(startColor);
  TColor end = ColorToRGB(endColor);
  if (direction == fdBottomToTop || direction == fdRightToLeft) std::swap(start, end);
  const bool vertical = direction == fdTopToBottom || direction == fdBottomToTop;
  const int extent = vertical ? rect.Height() : rect.Width();
  const int bands = std::max(1, std::min<int>(colorCount, extent));
  // A single band would divide by zero in the colour steps below.
  if (colorCount <= 1 || start == end || bands == 1) return {{rect, start}};

  const int size = extent / bands;
  const auto band = [&](int from, int to) {
    return vertical ? TRect{rect.Left, rect.Top + from, rect.Right, rect.Top + to}
                    : TRect{rect.Left + from, rect.Top, rect.Left + to, rect.Bottom};
  };
  std::vector<TColorFill> fills;
  fills.reserve(static_cast<std::size_t>(bands) + 1);
  for (int i = 0; i < bands; ++i) {
    // With 10 pixels and 4 bands the size is 2, so the bands cover 0..8 at ramp steps 0 to 3, and
    // pixels 8..10 are added below in `end`, which equals step 3's colour.
    fills.push_back({band(i * size, (i + 1) * size), RampColor(start, end, i, bands - 1, TRampRounding::HalfTowardsEnd)});
  }
  if (extent % bands != 0) fills.push_back({band(bands * size, extent), end});
  return fills;
}
