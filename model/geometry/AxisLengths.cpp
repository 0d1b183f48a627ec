/*
 * Finds, per axis, the largest positive coordinate over the solids and any vertex being added or
 * edited, to set TengelyMaxX/Y/Z.
 */
#include "model/geometry/AxisLengths.h"

#include "model/CheckedAccess.h"

namespace {

void TakeLarger(float& maximum, float value) {
  if (value > maximum) maximum = value;
}

void TakeVertex(std::array<float, 3>& largest, const tCsucs& c) {
  TakeLarger(largest[0], c.X);
  TakeLarger(largest[1], c.Y);
  TakeLarger(largest[2], c.Z);
}

}  // namespace

std::array<float, 3> LargestCoordinates(const tAlakzat& solid) {
  // Starts at 0, so a solid lying wholly on the negative side yields 0 on that axis.
  std::array<float, 3> largest{};
  for (const tCsucs& c : solid.Csucsok) TakeVertex(largest, c);
  return largest;
}

void TengelyMeretek(ProjectState& state, const std::vector<std::array<float, 3>>& largest) {
  std::array<float, 3> m{};
  if (state.CsucsFelvetel || state.CsucsSzerkesztes) TakeVertex(m, state.UjCsucs);
  // Only the first SolidCount entries count.
  for (std::size_t s = 0; s < largest.size() && s < static_cast<std::size_t>(SolidCount(state)); ++s)
    for (std::size_t k = 0; k < 3; ++k) TakeLarger(m[k], largest[s][k]);
  // An axis with nothing above 0 gets 1, e.g. all X ≤ 0 sets TengelyMaxX to 1.
  for (float& v : m)
    if (v == 0) v = 1.0f;
  state.TengelyMaxX = m[0], state.TengelyMaxY = m[1], state.TengelyMaxZ = m[2];
}

void TengelyMeretek(ProjectState& state) {
  std::vector<std::array<float, 3>> largest;
  for (int s = 0; s < SolidCount(state); ++s)
    largest.push_back(LargestCoordinates(state.Alakzatok[static_cast<std::size_t>(s)]));
  TengelyMeretek(state, largest);
}
