#pragma once
#include <functional>
#include <vector>

#include "platform/core/Colors.h"

// The banded gradients of the XP-style buttons and check boxes, as plain
// pixels so that the arithmetic runs without a window.

// Random(range) is uniform over 0 .. range - 1.
using TRandomSource = std::function<int(int range)>;

// RGB pixels row by row.
struct TPixelBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<TColor> Pixels;

  TColor At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// Bands across the width (0 from the start colour on the left, 2 reversed)
// or down the height (1 from the start colour at the top, 3 reversed).
enum TXPGradientStyle { xgsLeftToRight, xgsTopToBottom, xgsRightToLeft, xgsBottomToTop };

// `count` colours from `first` to `last`: each channel of entry i is
// first + i * (last - first) / (count - 1), rounded to the nearest whole
// number. One colour is `first` itself; none gives an empty ramp.
std::vector<TColor> XPGradientRamp(TColor first, TColor last, int count);

// A width x height gradient of `count` bands (negative sizes count as 0).
// Band i starts at MulDiv(i, extent, count) and runs to the far edge, each
// band painted over the ones before it. Reversed styles run the ramp from
// `last` to `first`. Dithered, the start of each band but the first is
// frayed into the band before it within the first 16 rows (or columns),
// and that strip is repeated over the rest.
TPixelBitmap XPGradientPixels(int width, int height, TColor first, TColor last, int count, TXPGradientStyle style,
                              bool dithered, const TRandomSource& random);
