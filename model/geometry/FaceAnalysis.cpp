#include "model/geometry/FaceAnalysis.h"

#include <algorithm>
#include <vector>

#include "model/geometry/OrientationValue.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"
#include "model/geometry/VertexReading.h"

namespace {

bool LeavesPlane(const ProjectState& state, const Host& host, int solid, int face, int n) {
  for (int p = 3; p < n; ++p)
    if (!CsucsLapSikjaban(state, host, solid, p, face)) return true;
  return false;
}

// The orientations of one face's positions (taken modulo its length) on the
// dominant axis of its normal, as `FaceOrientation` gives them; the corners
// are read and the axis worked out once per face instead of once per call.
class FaceTurns {
 public:
  FaceTurns(const tAlakzat& solid, const tLap& face, std::vector<Vec3>& points) : points_(points) {
    points_.clear();
    for (std::int32_t v : face.Csucsok) points_.push_back(StoredVertex(solid, v));
    axis_ = DominantAxis(TriangleNormal(points_[0], points_[1], points_[2]));
  }
  int operator()(long long i0, long long i1, long long i2) const {
    return OrientationOnAxis(At(i0), At(i1), At(i2), axis_);
  }

 private:
  const Vec3& At(long long position) const {
    const auto n = static_cast<long long>(points_.size());
    return points_[static_cast<std::size_t>(((position % n) + n) % n)];
  }
  std::vector<Vec3>& points_;
  Axis axis_ = AxisX;
};

bool HasCollinearCorner(const FaceTurns& turn, int n) {
  for (int k = 0; k < n; ++k)
    if (turn(k, k + 1, k + 2) == OrientationCollinear) return true;
  return false;
}

// Edges (a, a+1) and (c, c+1) cross when each edge's end points lie
// differently to the other edge (a value within the tolerance included).
bool EdgesCross(const FaceTurns& turn, long long a, long long b, long long c, long long d) {
  return turn(a, b, c) != turn(a, b, d) && turn(c, d, a) != turn(c, d, b);
}

bool CrossesItself(const FaceTurns& turn, int n) {
  for (int i = 0; i <= n - 4; ++i)
    for (int j = i + 2; j <= n - 2; ++j)
      if (EdgesCross(turn, i, i + 1, j, j + 1)) return true;
  for (int i = 1; i <= n - 4; ++i)
    if (EdgesCross(turn, i, i + 1, n - 1, 0)) return true;
  return EdgesCross(turn, n - 3, n - 2, n - 1, 0);
}

void AnalyseFace(ProjectState& state, const Host& host, int solid, int face, std::vector<Vec3>& points) {
  tLap& lap = state.Alakzatok[static_cast<std::size_t>(solid)].Lapok[static_cast<std::size_t>(face)];
  const int n = static_cast<int>(lap.Csucsok.size());
  if (n < 3) return;

  const bool planeCheck = !state.ImportFolyamatban || host.Checked(ImportSikTeszt);
  if (n > 3 && planeCheck) lap.NemSik = LeavesPlane(state, host, solid, face, n) ? 1 : 0;

  const FaceTurns turn(state.Alakzatok[static_cast<std::size_t>(solid)], lap, points);
  const bool collinear = HasCollinearCorner(turn, n);
  if (!collinear && n > 3) lap.Onmetszo = CrossesItself(turn, n) ? 1 : 0;

  const int extreme = ExtremePosition(state, solid, face);
  const int reference = turn(extreme - 1, extreme, extreme + 1);
  lap.Konvex = 1;
  for (int k = 0; k < n; ++k)
    if (turn(k, k + 1, k + 2) != reference) lap.Konvex = 0;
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
  std::vector<Vec3> points;
  for (int s = first; s <= last; ++s) {
    const int faces = static_cast<int>(state.Alakzatok[static_cast<std::size_t>(s)].Lapok.size());
    for (int f = 0; f < faces; ++f) AnalyseFace(state, host, s, f, points);
  }
}
