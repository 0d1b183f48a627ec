#pragma once
#include "controls/core/flat/FrameKinds.h"
#include "platform/Canvas.h"

// Draws one of the flat controls' frames (FlatFrameKind 1 to 9) on the
// outline of the rectangle; `color` is the control's colour, `borderColor`
// its border colour. Other kinds draw nothing. Leaves the canvas's pen and
// brush changed.
void DrawFrame(Canvas& canvas, TRect rect, int kind, TColor color, TColor borderColor);
