#include "gridview/core/RollScrolling.h"

#include <array>
#include <cstddef>

namespace {

struct Vertex {
  double x;
  double y;
};

// Even-odd test of a point against a closed polygon.
template <std::size_t N>
bool InsidePolygon(const std::array<Vertex, N>& polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

constexpr std::array<Vertex, 5> kUpArrow{{{-1, 7}, {7, -1}, {8, 0}, {14, 7}, {0, 6}}};
// Its base is the band y 14..15 from x -1 to 14.
constexpr std::array<Vertex, 5> kDownArrow{{{-1, 14}, {14, 14}, {14, 15}, {6, 22}, {-1, 15}}};

// The ellipse inscribed in (5, 9)-(10, 14).
bool InsideDot(double x, double y) {
  const double dx = (x - 7.5) / 2.5;
  const double dy = (y - 11.5) / 2.5;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

bool RollMarkerContains(int x, int y) {
  if (x < 0 || y < 0 || x >= RollMarkerSize || y >= RollMarkerSize) return false;
  const double cx = x + 0.5;
  const double cy = y + 0.5;
  return InsidePolygon(kUpArrow, cx, cy) || InsidePolygon(kDownArrow, cx, cy) || InsideDot(cx, cy);
}
