#pragma once
#include <cstdint>

#include "controls/core/drawing/GradientFills.h"
#include "platform/Canvas.h"

// Draws the stepped gradient of GradientFills on the canvas; the brush is
// left as it was.
void GradientFillRect(Canvas& canvas, const TRect& rect, TColor startColor, TColor endColor, TFillDirection direction,
                      std::uint8_t colorCount);
