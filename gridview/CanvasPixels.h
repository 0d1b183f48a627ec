#pragma once
#include <QImage>

#include <optional>

#include "platform/Canvas.h"

// What a canvas has drawn so far, for drawing that mixes new pixels with
// those under them. Widgets, pixmaps and images are painted into an image
// that can be read; other targets cannot.

// The canvas's pixels under a width x height area at (x, y) as opaque
// ARGB32; nullopt when the painter's target cannot be read or is scaled.
std::optional<QImage> PixelsUnder(Canvas& canvas, int x, int y, int width, int height);

// Puts the image on the canvas at (x, y), each pixel replacing what is
// there; its alpha is not used.
void CopyOnto(Canvas& canvas, int x, int y, const QImage& image);
