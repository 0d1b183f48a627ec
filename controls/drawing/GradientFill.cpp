/*
 * Paints a stepped gradient by filling each band rectangle from GradientFills with that band's
 * colour.
 */
#include "controls/drawing/GradientFill.h"

void GradientFillRect(Canvas& canvas, const TRect& rect, TColor startColor, TColor endColor, TFillDirection direction,
                      std::uint8_t colorCount) {
  for (const TColorFill& fill : GradientFills(rect, startColor, endColor, direction, colorCount)) {
    canvas.FillRect(fill.Rect, fill.Color);
  }
}
