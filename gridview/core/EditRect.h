#pragma once
#include "platform/core/Alignment.h"
#include "platform/core/Geometry.h"

// Where an in-place editor lays its one line of text inside its client
// area: from margin + 2 on the left to margin + 1 short of the right, one
// text line high, placed down by the vertical alignment (a centred line
// halves toward zero). A preview box at the left takes 27 more pixels.
TRect EditTextRect(int clientWidth, int clientHeight, int textHeight, int margin,
                   TVerticalAlignment verticalAlignment, bool showPreview);
