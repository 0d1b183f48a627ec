#pragma once
#include "platform/core/Colors.h"

// Colour arithmetic of the grid's drawing. System colours are resolved
// before any arithmetic; results are plain 0x00BBGGRR colours.

// Per channel c2 * ratio + c1 * (1 - ratio), rounded halves to even;
// ratio in 0..1.
TColor MixColors(TColor c1, TColor c2, double ratio);

// Per channel (c1 * alpha + c2 * (255 - alpha)) >> 8, truncated, so
// alpha 255 is not quite c1. An alpha outside 0..255 raises
// EAssertionFailed "Assertion failure".
TColor BlendColors(TColor c1, TColor c2, int alpha);

// The mask drawing's name for the same blend.
struct TMaskProvider {
  static TColor BlendColors(TColor c1, TColor c2, int alpha) { return ::BlendColors(c1, c2, alpha); }
};
