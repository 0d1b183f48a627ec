#pragma once
#include "platform/core/Geometry.h"

// Where a width x height picture is drawn in an area: stretched over all of
// it, or scaled by the smaller of the two ratios (rounded halves to even)
// and centred along the axis that has room to spare. An empty picture gets
// an empty rectangle.
TRect FitPicture(const TRect& area, int width, int height, bool stretch);
