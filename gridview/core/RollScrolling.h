#pragma once

// Scrolling by holding the middle button: how far the mouse is from where
// the button went down decides the direction and the speed.

enum class TRollDirection { None, Up, Down };

// dy is the mouse's y less the anchor's. The dead zone is not symmetric:
// up from 6 pixels above, down from 6 pixels below.
constexpr TRollDirection RollDirectionFor(int dy) {
  if (dy < -5) return TRollDirection::Up;
  if (dy >= 6) return TRollDirection::Down;
  return TRollDirection::None;
}

// Milliseconds until the next line: the farther the mouse, the faster,
// one line every millisecond from 99 pixels on.
constexpr int RollInterval(int dy) {
  const long long distance = dy < 0 ? -static_cast<long long>(dy) : dy;
  return distance >= 99 ? 1 : static_cast<int>(100 - distance);  // max(1, 100 - |dy|)
}

// The marker shown around the anchor: a 32 x 32 window whose pixel
// (RollMarkerAnchorX, RollMarkerAnchorY) lies on the anchor, shaped as an
// up arrow, a down arrow and a centre dot.
inline constexpr int RollMarkerSize = 32;
inline constexpr int RollMarkerAnchorX = 7;
inline constexpr int RollMarkerAnchorY = 11;

// Whether the marker's pixel (x, y) belongs to its shape (a pixel belongs
// to a part when its centre lies inside it).
bool RollMarkerContains(int x, int y);
