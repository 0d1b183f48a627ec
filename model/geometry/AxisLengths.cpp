#include "model/geometry/AxisLengths.h"

#include "model/CheckedAccess.h"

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
  for (int s = 0; s < SolidCount(state); ++s)
    for (const tCsucs& c : state.Alakzatok[static_cast<std::size_t>(s)].Csucsok) TakeVertex(state, c);
  for (float* m : {&state.TengelyMaxX, &state.TengelyMaxY, &state.TengelyMaxZ})
    if (*m == 0) *m = 1.0f;
}
