/*
 * Finds, per axis, the largest coordinate among the vertex being added or edited and the vertices
 * of the project's solids. Since each maximum starts at 0, negative coordinates never lower it.
 */
#include "model/AxisLengths.h"

#include <algorithm>

namespace {

void TakeLarger(float& maximum, float value) {
  if (value > maximum) maximum = value;
}

void TakeVertex(ProjectState& state, const tCsucs& c) {
  TakeLarger(state.TengelyMaxX, c.X);
  TakeLarger(state.TengelyMaxY, c.Y);
  TakeLarger(state.TengelyMaxZ, c.Z);
}

}  // namespace

void TengelyMeretek(ProjectState& state) {
  state.TengelyMaxX = state.TengelyMaxY = state.TengelyMaxZ = 0;
  if (state.CsucsFelvetel || state.CsucsSzerkesztes) TakeVertex(state, state.UjCsucs);
  // Only solids that AlakzatSzam counts and the array actually holds are read; a negative count
  // reads none.
  const std::size_t solids = std::min(state.Alakzatok.size(), static_cast<std::size_t>(std::max(state.AlakzatSzam, 0)));
  for (std::size_t s = 0; s < solids; ++s)
    for (const tCsucs& c : state.Alakzatok[s].Csucsok) TakeVertex(state, c);
  // An axis with no positive coordinate would stay 0 and gets 1 instead: vertices all at X <= 0
  // give TengelyMaxX = 1.
  for (float* m : {&state.TengelyMaxX, &state.TengelyMaxY, &state.TengelyMaxZ})
    if (*m == 0) *m = 1.0f;
}
