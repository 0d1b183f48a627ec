#pragma once
#include <span>

#include "platform/core/Geometry.h"

// The windows shown while a column's header is dragged to another place:
// a copy of the header that follows the mouse, and two small arrows that
// mark where it would be dropped.

// Where the dragged header's window goes for the mouse at a screen point:
// centred across it, its bottom edge 4 pixels below it.
constexpr TPoint DragBoxPlace(TPoint mouse, int width, int height) {
  return {mouse.X - width / 2, mouse.Y - height + 4};
}

// The arrows are 9 x 9 pixels.
inline constexpr int DragArrowSize = 9;
// An arrow pointing up (1) or down (2).
inline constexpr int DragArrowUp = 1;
inline constexpr int DragArrowDown = 2;

// The outline of an arrow, filled by the winding rule; empty for any other
// direction.
std::span<const TPoint> DragArrowOutline(int direction);
