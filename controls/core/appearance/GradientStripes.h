#pragma once
#include <vector>

#include "controls/core/appearance/AppearanceOptions.h"
#include "platform/core/Geometry.h"

// The stripes a gradient option paints over a rectangle, computed without
// a device so that every edge and colour can be checked.

// One segment of a diagonal stripe, both end points included.
struct TGradientLine {
  TPoint From;
  TPoint To;
  friend bool operator==(const TGradientLine&, const TGradientLine&) = default;
};

// One stripe: a rectangle to fill, or, for the diagonal orientations,
// lines one pen width apart.
struct TGradientStripe {
  TColor Color = 0;  // RGB
  TRect Rect;
  std::vector<TGradientLine> Lines;
  friend bool operator==(const TGradientStripe&, const TGradientStripe&) = default;
};

// Step i of count from `from` to `to` (RGB), per channel
// from + MulDiv(i, to - from, count - 1); a single step is `from`.
TColor GradientStepColor(TColor from, TColor to, int i, int count);
// Whether a fill stops after step i of count: i / count * 100 exceeds the
// percentage (exactly; a tie goes on).
bool GradientStopsAfter(int i, int count, int percentFilling);

// Nothing when the gradient is not active or has one step. Stripe i of n
// has each channel from + MulDiv(i, to - from, n - 1) and its edges at
// MulDiv(i, extent, n); a single stripe is the start colour. After each
// stripe the fill stops once i / n * 100 exceeds PercentFilling. The
// convergent orientations fill each half on its own, the second with the
// colours swapped. Diagonal lines cover the rectangle's pixels at
// penWidth steps (1 when 0).
std::vector<TGradientStripe> GradientStripes(const TVcgGradient& gradient, const TRect& rect, int penWidth);
