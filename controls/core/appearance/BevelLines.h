#pragma once
#include <vector>

#include "controls/core/appearance/AppearanceOptions.h"
#include "platform/core/Geometry.h"

// The one-pixel lines of a bevelled box, computed without a device.

enum TBevelLineColor { blcDarkShadow, blcHighlight, blcShadow };

struct TBevelLine {
  TRect Pixels;  // one pixel wide or high
  TBevelLineColor Color = blcShadow;
  friend bool operator==(const TBevelLine&, const TBevelLine&) = default;
};

struct TBevelPlan {
  std::vector<TBevelLine> Lines;
  TRect Inside;  // what the lines leave, to be filled
};

// The outer ring, then the inner one, each on the requested sides in the
// order left, top, right, bottom, every line taking the rectangle's edge
// one pixel in. Lowered: left and top in the shadow, right and bottom in
// the highlight colour; raised the reverse; space all sides in the shadow
// colour. Bold puts a dark-shadow line outside each shadow line.
TBevelPlan PlanBevel(const TRect& rect, TglSides sides, TBevelCut inner, TBevelCut outer, bool bold);
