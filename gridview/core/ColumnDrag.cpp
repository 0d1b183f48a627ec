/*
 * Holds the two arrow outlines as fixed point tables and returns the one for a direction.
 */
#include "gridview/core/ColumnDrag.h"

#include <array>

namespace {

constexpr std::array<TPoint, 8> kUp{{{-1, 5}, {4, -1}, {9, 5}, {6, 5}, {6, 9}, {3, 9}, {3, 4}, {0, 5}}};
constexpr std::array<TPoint, 8> kDown{{{5, 0}, {3, 0}, {3, 4}, {0, 4}, {4, 9}, {9, 4}, {6, 4}, {6, 0}}};

}  // namespace

std::span<const TPoint> DragArrowOutline(int direction) {
  if (direction == DragArrowUp) return kUp;
  if (direction == DragArrowDown) return kDown;
  // Any other direction, 0 included, gets an empty span.
  return {};
}
