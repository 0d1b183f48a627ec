#pragma once
#include "platform/core/Colors.h"

// How a channel value that falls halfway between two whole numbers rounds.
enum class TRampRounding {
  HalfTowardsEnd,  // as MulDiv rounds the step: the stepped gradients and gradient text
  HalfToEven,      // the whole value, halves to the even neighbour: the XP-style gradients
};

// Step i of `steps` from `from` (step 0) to `to` (step `steps`), both RGB:
// each channel from + i * (to - from) / steps, rounded as `rounding` says.
// `steps` is at least 1.
TColor RampColor(TColor from, TColor to, int i, int steps, TRampRounding rounding);
