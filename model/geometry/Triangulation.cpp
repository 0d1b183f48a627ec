#include "model/geometry/Triangulation.h"

#include <algorithm>

#include "model/geometry/ExactClipping.h"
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

// `SokszogCsucsok` := the boundary from position `start`, forward when the
// corner (start, start-1, start+1) turned t < 0, otherwise backward: turned
// to positive orientation.
void FillWorkList(ProjectState& state, const std::vector<std::int32_t>& boundary, int start, int t) {
  auto& s = state.SokszogCsucsok;
  s.clear();
  const auto n = static_cast<long long>(boundary.size());
  for (long long i = 0; i < n; ++i) s.push_back(AtPosition(boundary, t < 0 ? start + i : start - i));
}

// Whether the triangle (a, b, c) turns the way `facing` points.
bool Turns(const tAlakzat& solid, std::int32_t a, std::int32_t b, std::int32_t c, const Vec3& facing) {
  const Vec3 n = TriangleNormal(StoredVertex(solid, a), StoredVertex(solid, b), StoredVertex(solid, c));
  return static_cast<double>(n.X) * facing.X + static_cast<double>(n.Y) * facing.Y +
             static_cast<double>(n.Z) * facing.Z >=
         0;
}

// Clips `SokszogCsucsok` down to its last triangle, handing every ear to
// `emit` in the list's order. With `dropStraight`, a corner whose points are
// exactly collinear is taken out as an ear of no area, without a triangle.
// Returns false when it gave up without an ear.
template <class Emit>
bool ClipWorkList(ProjectState& state, int solid, int face, bool dropStraight, Emit emit) {
  auto& s = state.SokszogCsucsok;
  const auto emitAt = [&](long long k) { emit(AtPosition(s, k), AtPosition(s, k + 1), AtPosition(s, k + 2)); };
  long long attempts = 0;
  long long k = 0;
  while (s.size() >= 4) {
    const long long length = static_cast<long long>(s.size());
    ++attempts;
    const int turn = PolygonOrientation(state, solid, k, k + 1, k + 2);
    const bool straight = dropStraight && turn == OrientationCollinear;
    if (straight || (turn > 0 && !FulTeszt(state, k, k + 1, k + 2, face, solid))) {
      if (!straight) emitAt(k);
      s.erase(s.begin() + (k + 1) % length);
      attempts = 0;
    }
    const long long newLength = static_cast<long long>(s.size());
    if (++k >= newLength) k = 0;
    if (attempts > newLength) std::reverse(s.begin(), s.end());
    // No ear in either orientation: one turn of the list, then two more
    // while it keeps being reversed, is enough to give up.
    if (attempts > 3 * newLength) return false;
  }
  if (!dropStraight || !PolygonNormal(state, solid, k).IsZero()) emitAt(k);
  return true;
}

// The tolerant clipping's triangles stand unless it gave up or they do not
// tile the face: corners within the tolerance count as turning either way,
// so an ear may turn against the face or overlap another, and a nearly
// straight extreme corner gives the face the sign '-' whichever way it
// turns. Then the face is cut anew without the tolerance; when that finds
// no ear either, the first clipping's triangles stay.
void SettleTriangles(const tAlakzat& solid, const std::vector<std::int32_t>& boundary, bool finished, tLap& target) {
  if (finished && TilesTheBoundary(solid, boundary, target.Haromszogek)) return;
  std::vector<tHaromszog> exact;
  if (ClipExactly(solid, boundary, exact)) target.Haromszogek = std::move(exact);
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

void ClipEars(ProjectState& state, int solid, int face, int start) {
  tLap& target = state.Alakzatok.at(static_cast<std::size_t>(solid)).Lapok.at(static_cast<std::size_t>(face));
  target.Haromszogek.clear();
  if (target.Csucsok.size() < 3) return;
  FillWorkList(state, target.Csucsok, start, FaceOrientation(state, solid, face, start, start - 1, start + 1));
  const char sign = target.Elojel;
  const bool finished = ClipWorkList(state, solid, face, false, [&](std::int32_t a, std::int32_t b, std::int32_t c) {
    target.Haromszogek.push_back(Triangle(a, b, c, sign));
  });
  SettleTriangles(state.Alakzatok[static_cast<std::size_t>(solid)], target.Csucsok, finished, target);
}

void ClipStraightenedFace(ProjectState& state, int solid, int face, const std::vector<std::int32_t>& corners,
                          int start) {
  tAlakzat& owner = state.Alakzatok.at(static_cast<std::size_t>(solid));
  tLap& target = owner.Lapok.at(static_cast<std::size_t>(face));
  target.Haromszogek.clear();
  if (corners.size() < 3) return;
  const Vec3 previous = StoredVertex(owner, AtPosition(corners, start - 1));
  const Vec3 extreme = StoredVertex(owner, AtPosition(corners, start));
  const Vec3 next = StoredVertex(owner, AtPosition(corners, start + 1));
  const Vec3 facing = TriangleNormal(previous, extreme, next);
  FillWorkList(state, corners, start, OrientationOnAxis(extreme, previous, next, DominantAxis(facing)));
  const bool finished = ClipWorkList(state, solid, face, true, [&](std::int32_t a, std::int32_t b, std::int32_t c) {
    target.Haromszogek.push_back(Triangle(a, b, c, Turns(owner, a, b, c, facing) ? '+' : '-'));
  });
  SettleTriangles(owner, corners, finished, target);
}
