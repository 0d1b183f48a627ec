#pragma once

// The arithmetic of the scroll view's bars, kept apart from the window so
// that it can be checked on its own.

enum class TScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Top, Bottom };

// A range bound as a bar keeps it: never below 0.
constexpr int ScrollRangeBound(int value) { return value < 0 ? 0 : value; }

// The position a bar stores for a requested value: capped at max first,
// then raised to min, so a min above max wins.
constexpr int ClampScrollPosition(int value, int min, int max) {
  const int capped = value > max ? max : value;
  return capped < min ? min : capped;
}

// Whether the thumb can move: the page must leave room inside the range.
// A bar that cannot scroll is shown disabled instead of being hidden.
constexpr bool ScrollBarCanScroll(int min, int max, int pageSize) {
  const int page = pageSize > 1 ? pageSize - 1 : 0;
  return static_cast<long long>(min) < static_cast<long long>(max) - page;
}

// Where a scroll request takes a bar (before clamping): lines and pages
// step from the current position, the thumb goes where it was dragged, top
// is 0 and bottom is max.
int ScrollTarget(TScrollCode code, int position, int smallChange, int largeChange, int trackPosition, int max);
