#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"

// A stepped gradient as a list of solid fills, so that any canvas can draw
// it and the arithmetic runs without one.

enum TFillDirection { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };

struct TColorFill {
  TRect Rect;
  TColor Color = clBlack;  // RGB
  friend bool operator==(const TColorFill&, const TColorFill&) = default;
};

// The rectangle in at most colorCount bands (never more than it has pixel
// rows, or columns across), from the start colour at the side the
// direction starts from to the end colour; the pixels left over after
// equal bands get the end colour. Both colours clNone draw nothing; one
// colour, equal colours or a rectangle one pixel deep give one fill in the
// start colour.
std::vector<TColorFill> GradientFills(const TRect& rect, TColor startColor, TColor endColor,
                                      TFillDirection direction, std::uint8_t colorCount);
