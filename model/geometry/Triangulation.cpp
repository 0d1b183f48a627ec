#include "model/geometry/Triangulation.h"

#include <algorithm>

#include "model/geometry/OrientationValue.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/VertexReading.h"

namespace {

// An orientation value as a side: collinear (2) counts as positive.
int Side(int orientation) { return orientation == OrientationCollinear ? 1 : orientation; }

bool Blocks(int o1, int o2, int o3) {
  const int s1 = Side(o1), s2 = Side(o2), s3 = Side(o3);
  if (s1 > 0 && s2 > 0 && s3 > 0) return true;
  if (s1 < 0 && s2 < 0 && s3 < 0) return true;
  const int zeros = (s1 == 0) + (s2 == 0) + (s3 == 0);
  if (zeros != 1) return false;
  // The other two must agree.
  const int sum = s1 + s2 + s3;
  return sum == 2 || sum == -2;
}

tHaromszog Triangle(std::int32_t a, std::int32_t b, std::int32_t c, char sign) {
  tHaromszog t;
  if (sign == '+') {
    t.Csucs1 = a, t.Csucs2 = b, t.Csucs3 = c;
  } else {
    t.Csucs1 = c, t.Csucs2 = b, t.Csucs3 = a;
  }
  return t;
}

}  // namespace

bool FulTeszt(const ProjectState& state, long long i0, long long i1, long long i2, int /*face*/, int solid) {
  const auto& list = state.SokszogCsucsok;
  const tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  const Axis axis = DominantAxis(PolygonReferenceNormal(state, solid, i0));
  const Vec3 p0 = StoredVertex(a, AtPosition(list, i0));
  const Vec3 p1 = StoredVertex(a, AtPosition(list, i1));
  const Vec3 p2 = StoredVertex(a, AtPosition(list, i2));
  const long long others = static_cast<long long>(list.size()) - 3;
  for (long long j = i2 + 1; j <= i2 + others; ++j) {
    const Vec3 q = StoredVertex(a, AtPosition(list, j));
    if (Blocks(OrientationOnAxis(p0, p1, q, axis), OrientationOnAxis(p1, p2, q, axis),
               OrientationOnAxis(p2, p0, q, axis)))
      return true;
  }
  return false;
}

int ExtremePosition(const ProjectState& state, int solid, int face) {
  const tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  return ExtremePosition(a, a.Lapok.at(static_cast<std::size_t>(face)).Csucsok);
}

int ExtremePosition(const tAlakzat& solid, const std::vector<std::int32_t>& vertices) {
  int best = 0;
  Vec3 bestPoint = StoredVertex(solid, vertices.at(0));
  for (std::size_t p = 1; p < vertices.size(); ++p) {
    const Vec3 v = StoredVertex(solid, vertices[p]);
    if (v.Y < bestPoint.Y || (v.Y == bestPoint.Y && v.X > bestPoint.X)) {
      best = static_cast<int>(p);
      bestPoint = v;
    }
  }
  return best;
}

void FulLevagas(ProjectState& state, int solid, int face, int start) {
  tLap& lap = state.Alakzatok.at(static_cast<std::size_t>(solid)).Lapok.at(static_cast<std::size_t>(face));
  const auto& boundary = lap.Csucsok;
  const long long n0 = static_cast<long long>(boundary.size());
  lap.Haromszogek.clear();
  if (n0 < 3) return;

  // Turn the list to positive orientation, starting at the extreme vertex.
  const int t = FaceOrientation(state, solid, face, start, start - 1, start + 1);
  auto& s = state.SokszogCsucsok;
  s.clear();
  for (long long i = 0; i < n0; ++i) s.push_back(AtPosition(boundary, t < 0 ? start + i : start - i));

  const char sign = lap.Elojel;
  long long attempts = 0;
  long long k = 0;
  while (s.size() >= 4) {
    const long long length = static_cast<long long>(s.size());
    ++attempts;
    if (PolygonOrientation(state, solid, k, k + 1, k + 2) > 0 && !FulTeszt(state, k, k + 1, k + 2, face, solid)) {
      lap.Haromszogek.push_back(Triangle(AtPosition(s, k), AtPosition(s, k + 1), AtPosition(s, k + 2), sign));
      s.erase(s.begin() + (k + 1) % length);
      attempts = 0;
    }
    const long long newLength = static_cast<long long>(s.size());
    if (++k >= newLength) k = 0;
    if (attempts > newLength) std::reverse(s.begin(), s.end());
    // No ear in either orientation: one turn of the list, then two more
    // while it keeps being reversed, is enough to give up.
    if (attempts > 3 * newLength) return;
  }
  lap.Haromszogek.push_back(Triangle(AtPosition(s, k), AtPosition(s, k + 1), AtPosition(s, k + 2), sign));
}
