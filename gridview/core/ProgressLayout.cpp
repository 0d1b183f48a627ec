/*
 * Splits a progress cell into rectangles for the text, the frame and the bar. The margin shrinks
 * the cell, and a positive bar height narrows the frame vertically. Shown text takes a fixed strip
 * on the left, and the bar grows with the clamped percentage.
 */
#include "gridview/core/ProgressLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Rounding.h"

namespace {

constexpr int kTextWidth = 30;
constexpr int kBarInset = 2;

}  // namespace

TProgressLayout LayOutProgress(const TRect& cell, int margin, int barHeight, TVerticalAlignment verticalAlignment,
                               bool showText, double percent) {
  TProgressLayout layout;
  TRect frame = InflateRect(cell, -margin, -margin);
  if (barHeight > 0) {
    switch (verticalAlignment) {
      case vaTop: break;
      // For example, a frame from 10 to 30 with a bar height of 6 gives Top = 20 - 3 = 17 and
      // Bottom = 23.
      case vaMiddle: frame.Top = (frame.Top + frame.Bottom) / 2 - barHeight / 2; break;
      case vaBottom: frame.Top = frame.Bottom - barHeight; break;
    }
    frame.Bottom = frame.Top + barHeight;
  }
  if (showText) {
    // The text strip spans the cell's height less the margin, not the frame that the bar height
    // narrowed.
    layout.Text = Rect(frame.Left, cell.Top + margin, frame.Left + kTextWidth, cell.Bottom - margin);
    frame.Left += kTextWidth;
  }
  layout.Frame = frame;
  TRect bar = InflateRect(frame, -kBarInset, -kBarInset);
  // NaN and the infinities become 0, and other values are clamped to 0..100 before being scaled to
  // 0..1.
  const double share = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) / 100 : 0.0;
  bar.Right = std::min(bar.Left + static_cast<int>(RoundHalfEven(bar.Width() * share)), bar.Right);
  // A frame narrower than twice kBarInset leaves the inset bar with Right before Left; this keeps
  // its width at zero.
  if (bar.Right < bar.Left) bar.Right = bar.Left;
  layout.Bar = bar;
  return layout;
}
