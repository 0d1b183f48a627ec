/*
 * Plans the stripes of a gradient fill without a device. GradientStripes splits the convergent
 * orientations into two mirrored halves, and AddStripes divides each area into at most Steps
 * stripes coloured from one end colour to the other. Diagonal orientations get lists of lines
 * instead of a rectangle, and the fill ends after the first stripe past PercentFilling.
 */
#include "controls/core/appearance/GradientStripes.h"

#include <algorithm>

#include "controls/core/drawing/ColorRamp.h"
#include "platform/core/MulDiv.h"

namespace {

// Diagonals x + y = s of the rectangle's pixels, from its top-left corner
// or, mirrored, from its top-right corner.
TGradientLine Diagonal(const TRect& r, int s, bool fromRight) {
  const int w = r.Width() - 1;
  const int h = r.Height() - 1;
  const int topRun = std::min(s, w);   // how far the upper end has gone along the top
  const int sideRun = std::min(s, h);  // how far the lower end has gone down the side
  // From lies on the top edge, or on the right edge past the corner; To lies on the left edge, or
  // on the bottom edge. E.g. s = 3 in a 5 by 3 box gives From (3, 0) and To (1, 2).
  TGradientLine line{{topRun, s - topRun}, {s - sideRun, sideRun}};
  if (fromRight) {
    line.From.X = w - line.From.X;
    line.To.X = w - line.To.X;
  }
  line.From = {r.Left + line.From.X, r.Top + line.From.Y};
  line.To = {r.Left + line.To.X, r.Top + line.To.Y};
  return line;
}

void AddStripes(std::vector<TGradientStripe>& stripes, const TVcgGradient& gradient, TglGradientDir orientation,
                const TRect& r, TColor from, TColor to, int penWidth) {
  if (r.IsEmpty()) return;
  const int w = r.Width();
  const int h = r.Height();
  const int steps = gradient.Steps();
  int count = 0;
  switch (orientation) {
    case fgdHorizontal:
      count = std::min(steps, h);
      break;
    case fgdVertical:
      count = std::min(steps, w);
      break;
    case fgdLeftBias:
    case fgdRightBias:
      count = std::min(steps, w + h);
      break;
    default:
      // Nested rectangles shrink by up to half the width and height, so the smaller half bounds
      // the count.
      count = std::min(steps, std::min(w / 2, h / 2));
      break;
  }
  // A rectangle too small for the count still gets one stripe.
  count = std::max(count, 1);
  for (int i = 0; i < count; ++i) {
    TGradientStripe stripe;
    stripe.Color = GradientStepColor(from, to, i, count);
    switch (orientation) {
      case fgdHorizontal:
        stripe.Rect = {r.Left, r.Top + MulDiv(i, h, count), r.Right, r.Top + MulDiv(i + 1, h, count)};
        break;
      case fgdVertical:
        stripe.Rect = {r.Left + MulDiv(i, w, count), r.Top, r.Left + MulDiv(i + 1, w, count), r.Bottom};
        break;
      case fgdLeftBias:
      case fgdRightBias:
        // Each stripe owns its share of the w + h diagonal indexes; each index times the pen width
        // gives the diagonal's sum s.
        for (int k = MulDiv(i, w + h, count); k < MulDiv(i + 1, w + h, count); ++k) {
          stripe.Lines.push_back(Diagonal(r, k * penWidth, orientation == fgdRightBias));
        }
        break;
      default: {
        const int dx = MulDiv(i, w / 2, count);
        const int dy = MulDiv(i, h / 2, count);
        stripe.Rect = {r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy};
        break;
      }
    }
    stripes.push_back(std::move(stripe));
    // The stripe that crosses the share is kept before the loop stops; e.g. count 10 with 50
    // percent: i = 5 gives 500 > 500, false; i = 6 gives 600 > 500, true, so stripes 0 to 6 are
    // drawn.
    if (GradientStopsAfter(i, count, gradient.PercentFilling())) break;
  }
}

}  // namespace

TColor GradientStepColor(TColor from, TColor to, int i, int count) {
  // A single stripe takes the start colour; otherwise i is ramped over count - 1 steps.
  if (count <= 1) return from;
  return RampColor(from, to, i, count - 1, TRampRounding::HalfTowardsEnd);
}

bool GradientStopsAfter(int i, int count, int percentFilling) {
  // The products are taken in long long so that percentFilling times count cannot overflow int.
  return static_cast<long long>(i) * 100 > static_cast<long long>(percentFilling) * count;
}

std::vector<TGradientStripe> GradientStripes(const TVcgGradient& gradient, const TRect& rect, int penWidth) {
  std::vector<TGradientStripe> stripes;
  if (!gradient.Active() || gradient.Steps() == 1) return stripes;
  const int pen = penWidth > 0 ? penWidth : 1;
  const TColor from = gradient.RGBFrom();
  const TColor to = gradient.RGBTo();
  switch (gradient.Orientation()) {
    case fgdHorzConvergent: {
      // The top half runs from one colour to the other and the bottom half back again; an odd
      // height gives the bottom half the extra row, e.g. 5 splits as 2 and 3.
      const int middle = rect.Top + rect.Height() / 2;
      AddStripes(stripes, gradient, fgdHorizontal, {rect.Left, rect.Top, rect.Right, middle}, from, to, pen);
      AddStripes(stripes, gradient, fgdHorizontal, {rect.Left, middle, rect.Right, rect.Bottom}, to, from, pen);
      break;
    }
    case fgdVertConvergent: {
      const int middle = rect.Left + rect.Width() / 2;
      AddStripes(stripes, gradient, fgdVertical, {rect.Left, rect.Top, middle, rect.Bottom}, from, to, pen);
      AddStripes(stripes, gradient, fgdVertical, {middle, rect.Top, rect.Right, rect.Bottom}, to, from, pen);
      break;
    }
    default:
      AddStripes(stripes, gradient, gradient.Orientation(), rect, from, to, pen);
      break;
  }
  return stripes;
}
