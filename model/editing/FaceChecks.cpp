#include "model/editing/FaceChecks.h"

#include <vector>

#include "model/geometry/OrientationValue.h"
#include "model/geometry/Predicates.h"

namespace {

// Two orientations straddle an edge when exactly one of them is -1: 0, +1
// and 2 all count as the non-negative side.
bool Straddles(int a, int b) { return (a == -1) != (b == -1); }

// Edges that meet at a common vertex touch there; they do not cross. The
// orientation values alone would count such a pair as crossing whenever the
// two faces turn the same way.
bool ShareEndVertex(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2) {
  return a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2;
}

bool SameCycle(const std::vector<std::int32_t>& face, const std::vector<std::int32_t>& subject) {
  const std::size_t n = subject.size();
  for (std::size_t k = 0; k < n; ++k) {
    bool forwards = true, backwards = true;
    for (std::size_t i = 0; i < n && (forwards || backwards); ++i) {
      const std::int32_t v = face[(k + i) % n];
      forwards = forwards && v == subject[i];
      backwards = backwards && v == subject[n - 1 - i];
    }
    if (forwards || backwards) return true;
  }
  return false;
}

}  // namespace

bool IsIdenticalFace(const ProjectState& state, int solid, int skipFace) {
  const auto& subject = state.UjLapCsucsok;
  const auto& faces = state.Alakzatok.at(static_cast<std::size_t>(solid)).Lapok;
  bool identical = false;
  for (std::size_t g = 0; g < faces.size(); ++g)
    if (static_cast<int>(g) != skipFace && faces[g].Csucsok.size() == subject.size() && !subject.empty() &&
        SameCycle(faces[g].Csucsok, subject))
      identical = true;
  return identical;
}

bool OverlapsCoplanarFace(const ProjectState& state, const Host& host, int solid, int skipFace) {
  const auto& l = state.UjLapCsucsok;
  const long long n = static_cast<long long>(l.size());
  const auto& faces = state.Alakzatok.at(static_cast<std::size_t>(solid)).Lapok;
  const SubjectPlane plane(state, host, solid);
  // The orientation of a face's corner k to the subject's edge a, each
  // taken once and serving two pairs.
  std::vector<int> sides;
  for (std::size_t gi = 0; gi < faces.size(); ++gi) {
    const auto& g = faces[gi].Csucsok;
    const int face = static_cast<int>(gi);
    if (g.size() < 3) continue;  // spans no plane
    if (!plane.Contains(g[0]) || !plane.Contains(g[1]) || !plane.Contains(g[2])) continue;
    if (face == skipFace) continue;
    const long long m = static_cast<long long>(g.size());
    sides.resize(static_cast<std::size_t>(n * m));
    // k runs to m: the corner after the last is the first.
    const auto side = [&](long long a, long long k) -> int& {
      return sides[static_cast<std::size_t>(a * m + (k < m ? k : 0))];
    };
    for (long long a = 0; a < n; ++a)
      for (long long k = 0; k < m; ++k) side(a, k) = PontIranyitas(state, host, a, a + 1, k, face, -1, solid);
    for (long long b = 0; b < m; ++b) {
      for (long long a = 0; a < n; ++a) {
        if (ShareEndVertex(l[static_cast<std::size_t>(a)], l[static_cast<std::size_t>((a + 1) % n)],
                           g[static_cast<std::size_t>(b)], g[static_cast<std::size_t>((b + 1) % m)]))
          continue;
        // o1 and o2 first: most pairs end there.
        if (!Straddles(side(a, b), side(a, b + 1))) continue;
        const int o3 = PontIranyitas(state, host, b, b + 1, a, -1, face, solid);
        const int o4 = PontIranyitas(state, host, b, b + 1, a + 1, -1, face, solid);
        if (Straddles(o3, o4)) return true;
      }
    }
  }
  return false;
}

bool CrossesItself(const ProjectState& state, const Host& host, int solid) {
  const long long n = static_cast<long long>(state.UjLapCsucsok.size());
  if (n <= 3) return false;
  const auto orientation = [&](long long i0, long long i1, long long i2) {
    return SikIranyitas(state, host, i0, i1, i2, 3, -1, solid);
  };
  bool crosses = false;
  const auto pair = [&](long long i, long long j) {
    if (!OnDifferentSides(orientation(i, i + 1, j), orientation(i, i + 1, j + 1))) return;
    if (OnDifferentSides(orientation(j, j + 1, i), orientation(j, j + 1, i + 1))) crosses = true;
  };
  for (long long i = 0; i <= n - 4; ++i) {
    for (long long j = i + 2; j <= n - 2; ++j) pair(i, j);
    if (i > 0) pair(i, n - 1);
  }
  pair(n - 3, n - 1);
  return crosses;
}

bool HasCollinearVertices(const ProjectState& state, const Host& host, int solid) {
  const long long n = static_cast<long long>(state.UjLapCsucsok.size());
  bool collinear = false;
  for (long long i = 0; i < n; ++i)
    if (SikIranyitas(state, host, i, i + 1, i + 2, 3, -1, solid) == OrientationCollinear) collinear = true;
  return collinear;
}

bool BreaksPlane(const ProjectState& state, const Host& host, int solid, int face, int firstPosition) {
  const tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  const auto& list = a.Lapok.at(static_cast<std::size_t>(face)).Csucsok;
  const int n = static_cast<int>(list.size());
  if (n <= 3) return false;
  bool breaks = false;
  for (int k = firstPosition; k < n; ++k)
    if (!CsucsLapSikjaban(state, host, solid, k, face)) breaks = true;
  return breaks;
}
