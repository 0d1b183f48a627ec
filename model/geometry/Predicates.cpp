/*
 * Computes unnormalised normals of three points taken from a face, a face triangle, the work list
 * `SokszogCsucsok` or the face being built, plus plane and orientation tests built on them. Stored
 * vertices are read with StoredVertex, and vertices of the face being built through an
 * EditedVertexReader. Integer modes pick the source, and NormalVektor and SikIranyitas throw
 * std::invalid_argument on any other mode. Solid, face and triangle lookups use at(), so a bad
 * index throws std::out_of_range instead of reading past a vector.
 */
#include "model/geometry/Predicates.h"

#include <stdexcept>
#include <string>

#include "model/geometry/OrientationValue.h"
#include "model/geometry/Tolerances.h"
#include "model/geometry/VertexReading.h"

namespace {

const tAlakzat& Solid(const ProjectState& state, int solid) { return state.Alakzatok.at(static_cast<std::size_t>(solid)); }

const tLap& Face(const ProjectState& state, int solid, int face) {
  return Solid(state, solid).Lapok.at(static_cast<std::size_t>(face));
}

// The position wraps through AtPosition, which throws on an empty list.
Vec3 StoredAt(const tAlakzat& a, const std::vector<std::int32_t>& list, long long position) {
  return StoredVertex(a, AtPosition(list, position));
}

// The normal of the first three entries of `UjLapCsucsok`, read in a view.
Vec3 NewFaceNormal(const ProjectState& state, const EditedVertexReader& edited, int solid, EditView view) {
  const auto& list = state.UjLapCsucsok;
  if (list.size() < 3) return {};
  // The reader is switched to the requested edit view before the three reads.
  const EditedVertexReader reader = edited.InView(view);
  return TriangleNormal(reader.Read(solid, list[0]), reader.Read(solid, list[1]), reader.Read(solid, list[2]));
}

}  // namespace

Vec3 FaceNormal(const ProjectState& state, int solid, int face) {
  const auto& list = Face(state, solid, face).Csucsok;
  if (list.size() < 3) return {};
  const tAlakzat& a = Solid(state, solid);
  return TriangleNormal(StoredVertex(a, list[0]), StoredVertex(a, list[1]), StoredVertex(a, list[2]));
}

Vec3 FaceTriangleNormal(const ProjectState& state, int solid, int face, int triangle) {
  const tHaromszog& t = Face(state, solid, face).Haromszogek.at(static_cast<std::size_t>(triangle));
  const tAlakzat& a = Solid(state, solid);
  return TriangleNormal(StoredVertex(a, t.Csucs1), StoredVertex(a, t.Csucs2), StoredVertex(a, t.Csucs3));
}

Vec3 PolygonNormal(const ProjectState& state, int solid, long long k) {
  const auto& list = state.SokszogCsucsok;
  // Only an empty list is refused. With two entries, positions k, k+1, k+2 wrap onto a repeated
  // vertex: for k = 0 they read 0, 1, 0, so b is zero and the normal is the zero vector.
  if (list.empty()) return {};
  const tAlakzat& a = Solid(state, solid);
  return TriangleNormal(StoredAt(a, list, k), StoredAt(a, list, k + 1), StoredAt(a, list, k + 2));
}

Vec3 PolygonReferenceNormal(const ProjectState& state, int solid, long long k) {
  const long long n = static_cast<long long>(state.SokszogCsucsok.size());
  // Tries each of the n starting positions from k once. k + step wraps, so the search covers every
  // consecutive triple.
  for (long long step = 0; step < n; ++step) {
    const Vec3 normal = PolygonNormal(state, solid, k + step);
    if (!normal.IsZero()) return normal;
  }
  return {};
}

Vec3 NormalVektor(const ProjectState& state, const EditedVertexReader& reader, int solid, int face, int position,
                  int mode) {
  switch (mode) {
    case 1: return FaceNormal(state, solid, face);
    case 2: return FaceTriangleNormal(state, solid, face, position);
    case 3: return PolygonNormal(state, solid, position);
    case 4: return NewFaceNormal(state, reader, solid, EditView::VertexEdit);
    case 5: return NewFaceNormal(state, reader, solid, EditView::ConstantEdit);
  }
  // Reached only for a mode outside 1 to 5.
  throw std::invalid_argument("NormalVektor: no mode " + std::to_string(mode));
}

bool CsucsLapSikjaban(const ProjectState& state, const EditedVertexReader& reader, int solid, std::int32_t vertex,
                      int face) {
  // Delegating keeps face -1 exactly as SubjectPlane::Contains answers it.
  if (face == -1) return SubjectPlane(state, reader, solid).Contains(vertex);
  const auto& list = Face(state, solid, face).Csucsok;
  // Fewer than three vertices span no plane; like collinear ones, they accept every vertex.
  if (list.size() < 3) return true;
  const Vec3 p0 = reader.Read(solid, list[0]);
  const Vec3 n = TriangleNormal(p0, reader.Read(solid, list[1]), reader.Read(solid, list[2]));
  // `vertex` is a position wrapped into the face. Example: n = (0, 0, 4) scans to m = 0 because
  // the first component is zero, and the floor lifts m to 1.0, so the tolerance is 0.01.
  return WithinTolerance(Dot(n, reader.Read(solid, AtPosition(list, vertex))), Dot(n, p0), PlaneTolerance(n));
}

SubjectPlane::SubjectPlane(const ProjectState& state, const EditedVertexReader& reader, int solid)
    : solid_(Solid(state, solid)) {
  const auto& list = state.UjLapCsucsok;
  // spans_ stays false, so Contains accepts every vertex.
  if (list.size() < 3) return;
  const Vec3 p0 = reader.Read(solid, list[0]);
  n_ = TriangleNormal(p0, reader.Read(solid, list[1]), reader.Read(solid, list[2]));
  // d_ keeps Dot's float result, so Contains compares the same rounded values as CsucsLapSikjaban.
  d_ = Dot(n_, p0);
  tolerance_ = PlaneTolerance(n_);
  spans_ = true;
}

bool SubjectPlane::Contains(std::int32_t number) const {
  return !spans_ || WithinTolerance(Dot(n_, StoredVertex(solid_, number)), d_, tolerance_);
}

int PontIranyitas(const ProjectState& state, const EditedVertexReader& reader, long long i0, long long i1,
                  long long i2, int faceC, int faceAB, int solid) {
  const tAlakzat& a = Solid(state, solid);
  const auto& building = state.UjLapCsucsok;
  // Any faceAB >= 0 takes the pair from that face. Every other value takes the pair from the face
  // being built and the third point from faceC.
  if (faceAB >= 0) {
    const auto& list = Face(state, solid, faceAB).Csucsok;
    return OrientationBySum(StoredAt(a, list, i0), StoredAt(a, list, i1), reader.Read(solid, AtPosition(building, i2)));
  }
  const auto& list = Face(state, solid, faceC).Csucsok;
  return OrientationBySum(reader.Read(solid, AtPosition(building, i0)), reader.Read(solid, AtPosition(building, i1)),
                          StoredAt(a, list, i2));
}

int FaceOrientation(const ProjectState& state, int solid, int face, long long i0, long long i1, long long i2) {
  const tAlakzat& a = Solid(state, solid);
  const auto& list = Face(state, solid, face).Csucsok;
  // A zero face normal, from collinear first vertices, makes DominantAxis pick X.
  return OrientationOnAxis(StoredAt(a, list, i0), StoredAt(a, list, i1), StoredAt(a, list, i2),
                           DominantAxis(FaceNormal(state, solid, face)));
}

int PolygonOrientation(const ProjectState& state, int solid, long long i0, long long i1, long long i2) {
  const tAlakzat& a = Solid(state, solid);
  const auto& list = state.SokszogCsucsok;
  // The reference normal skips collinear triples, so a straight run at i0 still yields an axis.
  return OrientationOnAxis(StoredAt(a, list, i0), StoredAt(a, list, i1), StoredAt(a, list, i2),
                           DominantAxis(PolygonReferenceNormal(state, solid, i0)));
}

int SikIranyitas(const ProjectState& state, const EditedVertexReader& reader, long long i0, long long i1, long long i2,
                 int mode, int face, int solid) {
  switch (mode) {
    case 1: return FaceOrientation(state, solid, face, i0, i1, i2);
    case 2: return PolygonOrientation(state, solid, i0, i1, i2);
    case 3: {
      const auto& list = state.UjLapCsucsok;
      // Modes 4 and 5 ignore the face and position arguments and read the first three entries of
      // `UjLapCsucsok`.
      const Vec3 normal = NormalVektor(state, reader, solid, face, 0, state.KonstansSzerkesztes ? 5 : 4);
      return OrientationOnAxis(reader.Read(solid, AtPosition(list, i0)), reader.Read(solid, AtPosition(list, i1)),
                               reader.Read(solid, AtPosition(list, i2)), DominantAxis(normal));
    }
  }
  throw std::invalid_argument("SikIranyitas: no mode " + std::to_string(mode));
}
