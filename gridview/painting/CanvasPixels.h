#pragma once
#include <QImage>

#include <functional>

#include "platform/Canvas.h"

// Drawing that mixes a bitmap's pixels with those the canvas shows under
// it. Widgets, pixmaps and images are painted into an image that can be
// read back; where the painter's target cannot be read (or is scaled), the
// painter's own blend stands in.

// `mix` gets the bitmap as ARGB32 and the canvas's pixels under it (opaque
// ARGB32 of the same size) and changes the latter, which then replace what
// the canvas shows at (x, y).
using PixelMix = std::function<void(const QImage& source, QImage& under)>;
void MixOnto(Canvas& canvas, int x, int y, const QImage& bitmap, const PixelMix& mix);
