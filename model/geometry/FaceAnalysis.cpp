#include "model/geometry/FaceAnalysis.h"

#include <algorithm>

#include "model/geometry/OrientationValue.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"

namespace {

bool LeavesPlane(const ProjectState& state, const Host& host, int solid, int face, int n) {
  for (int p = 3; p < n; ++p)
    if (!CsucsLapSikjaban(state, host, solid, p, face)) return true;
  return false;
}

bool HasCollinearCorner(const ProjectState& state, int solid, int face, int n) {
  for (int k = 0; k < n; ++k)
    if (FaceOrientation(state, solid, face, k, k + 1, k + 2) == OrientationCollinear) return true;
  return false;
}

// Edges (a, a+1) and (c, c+1) cross when each edge's end points lie
// differently to the other edge (a value within the tolerance included).
bool EdgesCross(const ProjectState& state, int solid, int face, long long a, long long b, long long c, long long d) {
  return FaceOrientation(state, solid, face, a, b, c) != FaceOrientation(state, solid, face, a, b, d) &&
         FaceOrientation(state, solid, face, c, d, a) != FaceOrientation(state, solid, face, c, d, b);
}

bool CrossesItself(const ProjectState& state, int solid, int face, int n) {
  for (int i = 0; i <= n - 4; ++i)
    for (int j = i + 2; j <= n - 2; ++j)
      if (EdgesCross(state, solid, face, i, i + 1, j, j + 1)) return true;
  for (int i = 1; i <= n - 4; ++i)
    if (EdgesCross(state, solid, face, i, i + 1, n - 1, 0)) return true;
  return EdgesCross(state, solid, face, n - 3, n - 2, n - 1, 0);
}

void AnalyseFace(ProjectState& state, const Host& host, int solid, int face) {
  tLap& lap = state.Alakzatok[static_cast<std::size_t>(solid)].Lapok[static_cast<std::size_t>(face)];
  const int n = static_cast<int>(lap.Csucsok.size());
  if (n < 3) return;

  const bool planeCheck = !state.ImportFolyamatban || host.Checked(ImportSikTeszt);
  if (n > 3 && planeCheck) lap.NemSik = LeavesPlane(state, host, solid, face, n) ? 1 : 0;

  const bool collinear = HasCollinearCorner(state, solid, face, n);
  if (!collinear && n > 3) lap.Onmetszo = CrossesItself(state, solid, face, n) ? 1 : 0;

  const int extreme = ExtremePosition(state, solid, face);
  const int reference = FaceOrientation(state, solid, face, extreme - 1, extreme, extreme + 1);
  lap.Konvex = 1;
  for (int k = 0; k < n; ++k)
    if (FaceOrientation(state, solid, face, k, k + 1, k + 2) != reference) lap.Konvex = 0;
  lap.Elojel = reference >= 1 ? '+' : '-';

  if (lap.Konvex)
    lap.Haromszogek.clear();
  else if (!lap.Onmetszo && !collinear)
    FulLevagas(state, solid, face, extreme);
}

}  // namespace

void LapokElemzese(ProjectState& state, const Host& host, int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(state.Alakzatok.size()) - 1);
  for (int s = first; s <= last; ++s) {
    const int faces = static_cast<int>(state.Alakzatok[static_cast<std::size_t>(s)].Lapok.size());
    for (int f = 0; f < faces; ++f) AnalyseFace(state, host, s, f);
  }
}
