#pragma once
#include <QImage>

#include "scene/GLBitmap32.h"

// The engine's image and the pictures of the platform (QImage).

// A new 32-bit picture of the image, upright, each pixel written as blue,
// green, red, alpha (the memory order of QImage::Format_ARGB32).
QImage ToWinBitmap32(const TGLBitmap32& bitmap);

// A 24-bit (QImage::Format_BGR888) or 32-bit (Format_ARGB32, Format_RGB32)
// picture whose width is a multiple of 4 is taken as it is; any other is
// first drawn on a 24-bit picture, stretched to the next multiple of 4 in
// width, so it loses its alpha.
void AssignPicture(TGLBitmap32& bitmap, const QImage& picture);
