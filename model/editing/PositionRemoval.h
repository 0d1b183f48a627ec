#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Removing a batch of elements in one pass instead of one shift per element.

// Raises std::out_of_range "<kind> index out of bounds (<position>)" unless
// `positions` is strictly ascending and within 0..end-1.
inline void CheckPositions(const std::vector<int>& positions, std::size_t end, const char* kind) {
  int previous = -1;
  for (int p : positions) {
    if (p <= previous || static_cast<std::size_t>(p) >= end)
      throw std::out_of_range(std::string(kind) + " index out of bounds (" + std::to_string(p) + ")");
    previous = p;
  }
}

// Moves the elements of [0, end) not at `positions` (as CheckPositions
// accepts them) down in order; returns how many stay. What lies from there
// on is left over. Each element that stays is shown to `stays` in its new
// place, in order, while the pass is at it.
template <class Element, class Stays>
std::size_t RemovePositions(std::vector<Element>& elements, std::size_t end, const std::vector<int>& positions,
                            Stays stays) {
  std::size_t kept = 0, next = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (next < positions.size() && static_cast<std::size_t>(positions[next]) == i) {
      ++next;
      continue;
    }
    if (kept != i) elements[kept] = std::move(elements[i]);
    stays(std::as_const(elements[kept]));
    ++kept;
  }
  return kept;
}

template <class Element>
std::size_t RemovePositions(std::vector<Element>& elements, std::size_t end, const std::vector<int>& positions) {
  return RemovePositions(elements, end, positions, [](const Element&) {});
}
