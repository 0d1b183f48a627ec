#pragma once
#include <QImage>

#include "platform/Canvas.h"

// Draws a bitmap at (x, y). One with an alpha channel is blended pixel by
// pixel onto what the canvas shows (see BlendLine); any other is drawn as
// it is.
void DrawAlphaBitmap(Canvas& canvas, int x, int y, const QImage& bitmap);
