#pragma once
#include "platform/Canvas.h"
#include "platform/core/BevelCut.h"

// One bevel of `width` rings on the rectangle's inside, which shrinks by
// the rings: raised light over dark, lowered dark over light, space in the
// panel's colour. bvNone draws nothing.
void DrawPanelBevel(Canvas& canvas, TRect& rect, TBevelCut bevel, int width, TColor panelColor);
