#pragma once
#include "scene/GLBitmap32.h"
#include "scene/base/RasterImage.h"

// A decoded picture as the engine's image. A picture whose width is a
// multiple of 4 is taken as it is (with its alpha); any other is first
// stretched to the next multiple of 4 in width, nearest pixel, and loses
// its alpha.
void AssignRasterImage(TGLBitmap32& bitmap, const TRasterImage& image);
