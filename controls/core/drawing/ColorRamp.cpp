/*
 * Interpolates each RGB channel of two colours separately and packs the three results back into
 * one colour, applying the chosen rounding to every channel.
 */
#include "controls/core/drawing/ColorRamp.h"

#include "platform/core/MulDiv.h"
#include "platform/core/Rounding.h"

namespace {

int RampChannel(int from, int to, int i, int steps, TRampRounding rounding) {
  if (rounding == TRampRounding::HalfTowardsEnd) return from + MulDiv(i, to - from, steps);
  // The fraction is computed in double and rounded once, so going from 0 to 5 at step 1 of 2 gives
  // 2.5, which rounds to 2.
  return static_cast<int>(RoundHalfEven(from + static_cast<double>(i) * (to - from) / steps));
}

}  // namespace

TColor RampColor(TColor from, TColor to, int i, int steps, TRampRounding rounding) {
  return RGB(RampChannel(ColorRedByte(from), ColorRedByte(to), i, steps, rounding),
             RampChannel(ColorGreenByte(from), ColorGreenByte(to), i, steps, rounding),
             RampChannel(ColorBlueByte(from), ColorBlueByte(to), i, steps, rounding));
}
