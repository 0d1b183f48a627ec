#include "model/editing/VertexMerge.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/geometry/Tolerances.h"

// Comparing every vertex with every earlier survivor is quadratic. A hash
// of cells twice the tolerance wide finds the same partner: two coinciding
// coordinates fall into the same or neighbouring cells, and among the
// candidates of the 27 neighbouring cells the one with the smallest index
// wins, as in a scan from the first vertex.

namespace {

constexpr double kTolerance = VertexMatchTolerance;
constexpr double kCellSize = 2 * VertexMatchTolerance;

bool Near(float a, float b) {
  return std::fabs(static_cast<float>(static_cast<double>(a) - static_cast<double>(b))) <= kTolerance;
}

bool Coincide(const tCsucs& a, const tCsucs& b) { return Near(a.X, b.X) && Near(a.Y, b.Y) && Near(a.Z, b.Z); }

// Far from the origin cells saturate into one; NaN never coincides anyway.
std::int64_t CellOf(float value) {
  constexpr double kLimit = 4e18;
  const double cell = std::floor(static_cast<double>(value) / kCellSize);
  if (std::isnan(cell)) return 0;
  return static_cast<std::int64_t>(std::fmax(-kLimit, std::fmin(kLimit, cell)));
}

using Cell = std::array<std::int64_t, 3>;

struct CellHash {
  std::size_t operator()(const Cell& c) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int64_t v : c) h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};

// For each vertex number (1-based, index 0 unused) the number it ends up as.
std::vector<std::int32_t> MergeMap(const std::vector<tCsucs>& vertices, std::vector<tCsucs>& survivors) {
  std::unordered_map<Cell, std::vector<std::int32_t>, CellHash> cells;  // survivor indexes, ascending
  std::vector<std::int32_t> newNumber(vertices.size() + 1, 0);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const tCsucs& v = vertices[i];
    const Cell home{CellOf(v.X), CellOf(v.Y), CellOf(v.Z)};
    std::int32_t partner = std::numeric_limits<std::int32_t>::max();
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          auto it = cells.find({home[0] + dx, home[1] + dy, home[2] + dz});
          if (it == cells.end()) continue;
          for (std::int32_t s : it->second) {
            if (s >= partner) break;
            if (Coincide(survivors[static_cast<std::size_t>(s)], v)) partner = s;
          }
        }
    if (partner != std::numeric_limits<std::int32_t>::max()) {
      newNumber[i + 1] = partner + 1;
      continue;
    }
    const auto index = static_cast<std::int32_t>(survivors.size());
    survivors.push_back(v);
    cells[home].push_back(index);
    newNumber[i + 1] = index + 1;
  }
  return newNumber;
}

}  // namespace

void AzonosCsucsokSzurese(ProjectState& state, int solidIndex) {
  if (solidIndex < 0 || solidIndex >= static_cast<int>(state.Alakzatok.size()))
    throw std::out_of_range("Solid index out of bounds (" + std::to_string(solidIndex) + ")");
  tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(solidIndex)];
  std::vector<tCsucs> survivors;
  const std::vector<std::int32_t> newNumber = MergeMap(solid.Csucsok, survivors);
  const auto count = static_cast<std::int32_t>(solid.Csucsok.size());
  const auto removed = count - static_cast<std::int32_t>(survivors.size());
  if (removed == 0) return;
  solid.Csucsok = std::move(survivors);

  // Numbers outside the vertex list drop by one per merged vertex, as a
  // merge-by-merge renumbering would leave them.
  const auto renumber = [&](std::int32_t& number) {
    if (number >= 1 && number <= count)
      number = newNumber[static_cast<std::size_t>(number)];
    else if (number > count)
      number -= removed;
  };
  for (tEl& edge : solid.Elek) {
    renumber(edge.Csucs1);
    renumber(edge.Csucs2);
  }
  for (tLap& face : solid.Lapok) {
    for (std::int32_t& number : face.Csucsok) renumber(number);
    for (tHaromszog& triangle : face.Haromszogek) {
      renumber(triangle.Csucs1);
      renumber(triangle.Csucs2);
      renumber(triangle.Csucs3);
    }
  }
}
