#pragma once
#include "platform/Canvas.h"

// The bevels a panel's border is made of.
enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

// One bevel of `width` rings on the rectangle's inside, which shrinks by
// the rings: raised light over dark, lowered dark over light, space in the
// panel's colour. bvNone draws nothing.
void DrawPanelBevel(Canvas& canvas, TRect& rect, TPanelBevel bevel, int width, TColor panelColor);
