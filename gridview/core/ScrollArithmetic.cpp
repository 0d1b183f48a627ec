/*
 * Maps a scroll request to a raw target position. Line and page steps are computed in 64 bits, so
 * a step past the int range saturates instead of wrapping around.
 */
#include "gridview/core/ScrollArithmetic.h"

#include <climits>

namespace {

// Steps far outside the range still land on its bounds.
int Saturated(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

int ScrollTarget(TScrollCode code, int position, int smallChange, int largeChange, int trackPosition, int max) {
  const long long from = position;
  switch (code) {
    case TScrollCode::LineUp:
      // For example, a position of INT_MIN + 2 with a smallChange of 5 gives INT_MIN rather than a
      // large positive number.
      return Saturated(from - smallChange);
    case TScrollCode::LineDown:
      return Saturated(from + smallChange);
    case TScrollCode::PageUp:
      return Saturated(from - largeChange);
    case TScrollCode::PageDown:
      return Saturated(from + largeChange);
    case TScrollCode::ThumbTrack:
      return trackPosition;
    case TScrollCode::Top:
      return 0;
    case TScrollCode::Bottom:
      return max;
  }
  // Reached only for a code outside the enumerators, in which case the position stays where it is.
  return position;
}
