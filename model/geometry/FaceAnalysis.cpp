#include "model/geometry/FaceAnalysis.h"

#include <algorithm>
#include <vector>

#include "model/geometry/FaceTurns.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/StraightCornerClipping.h"
#include "model/geometry/Triangulation.h"
#include "model/geometry/VertexReading.h"

namespace {

bool LeavesPlane(const ProjectState& state, const EditedVertexReader& reader, int solid, int face, int n) {
  for (int p = 3; p < n; ++p)
    if (!CsucsLapSikjaban(state, reader, solid, p, face)) return true;
  return false;
}

void AnalyseFace(ProjectState& state, const EditedVertexReader& reader, bool planeTest, int solid, int face,
                 std::vector<Vec3>& points) {
  tLap& target = state.Alakzatok[static_cast<std::size_t>(solid)].Lapok[static_cast<std::size_t>(face)];
  const int n = static_cast<int>(target.Csucsok.size());
  if (n < 3) return;

  if (n > 3 && planeTest) target.NemSik = LeavesPlane(state, reader, solid, face, n) ? 1 : 0;

  const tAlakzat& owner = state.Alakzatok[static_cast<std::size_t>(solid)];
  const FaceTurns turn(owner, target.Csucsok, points);
  const bool collinear = HasCollinearCorner(turn);
  if (!collinear && n > 3) target.Onmetszo = CrossesItself(turn) ? 1 : 0;

  const int extreme = ExtremePosition(state, solid, face);
  const int reference = turn(extreme - 1, extreme, extreme + 1);
  target.Konvex = 1;
  for (int k = 0; k < n; ++k)
    if (turn(k, k + 1, k + 2) != reference) target.Konvex = 0;
  target.Elojel = reference >= 1 ? '+' : '-';

  if (target.Konvex)
    target.Haromszogek.clear();
  else if (!target.Onmetszo && !collinear)
    ClipEars(state, solid, face, extreme);
  // A face with a collinear corner keeps the triangles it had; one that
  // never had any (a face an import made) would be neither drawn nor exported.
  else if (collinear && !target.Onmetszo && target.Haromszogek.empty())
    ClipAroundStraightCorners(state, solid, face, extreme);
}

}  // namespace

void LapokElemzese(ProjectState& state, const Host& host, int first, int last, bool planeTest) {
  const EditedVertexReader reader(state, host);
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(state.Alakzatok.size()) - 1);
  // Never handed out of this file: while the compiler sees every use of the
  // buffer, it keeps its size in a register across the orientation calls.
  std::vector<Vec3> points;
  for (int s = first; s <= last; ++s) {
    const int faces = static_cast<int>(state.Alakzatok[static_cast<std::size_t>(s)].Lapok.size());
    for (int f = 0; f < faces; ++f) AnalyseFace(state, reader, planeTest, s, f, points);
  }
}
