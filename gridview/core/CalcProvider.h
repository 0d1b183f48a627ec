#pragma once
#include "platform/core/Alignment.h"
#include "platform/core/Geometry.h"

// Placement arithmetic shared by the grid's drawing.
struct TCalcProvider {
  // part / total * 100; IEEE infinity or NaN for a total of 0.
  static double Percent(double total, double part);
  // Touching edges count as intersecting.
  static bool RectsIntersect(const TRect& a, const TRect& b);
  // The top-left corner of a width x height box in the area: the margin
  // keeps it off the near edge; centred boxes ignore the margin and halve
  // toward zero.
  static TPoint PlaceBox(int width, int height, TVerticalAlignment verticalAlignment, TAlignment alignment,
                         const TRect& area, int margin);
  static TRect ShiftRect(const TRect& rect, int dLeft, int dTop, int dRight, int dBottom);
};
