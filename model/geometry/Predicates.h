#pragma once
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/geometry/Vec3.h"

// The geometric predicates behind the edit checks, the face analysis and
// the triangulation. Solid and face indexes are 0-based; a position is a
// 0-based index into a vertex-number list, taken modulo the list's length.
// Face index -1 stands for the face being built, `UjLapCsucsok`.

// The element of a list at a position taken modulo its length.
inline std::int32_t AtPosition(const std::vector<std::int32_t>& list, long long position) {
  const long long n = static_cast<long long>(list.size());
  if (n == 0) throw std::out_of_range("Position in an empty vertex list");
  // Most positions are inside the list, and the checks ask for millions.
  if (position >= 0 && position < n) return list[static_cast<std::size_t>(position)];
  return list[static_cast<std::size_t>(((position % n) + n) % n)];
}

// --- Normals of three points, not normalised -----------------------------------
// Mode 1: the first three vertices of a face, as stored.
Vec3 FaceNormal(const ProjectState& state, int solid, int face);
// Mode 2: the corners of triangle `triangle` of a face, as stored.
Vec3 FaceTriangleNormal(const ProjectState& state, int solid, int face, int triangle);
// Mode 3: the vertices of `SokszogCsucsok` at k, k+1, k+2, as stored.
Vec3 PolygonNormal(const ProjectState& state, int solid, long long k);
// The first non-zero mode-3 normal from k on, searching one full turn of the
// list; the zero vector when every consecutive triple is collinear.
Vec3 PolygonReferenceNormal(const ProjectState& state, int solid, long long k);

// Modes 1 to 5; 4 and 5 read the first three vertices of `UjLapCsucsok` with
// the pending vertex edit (4) or constant edit (5) applied. A list with fewer
// than three vertices gives the zero vector.
Vec3 NormalVektor(const ProjectState& state, const Host& host, int solid, int face, int position, int mode);

// --- Plane and orientation tests --------------------------------------------------
// Whether a vertex lies in the plane of a face's first three vertices (read as
// edited). For face -1 `vertex` is a 1-based vertex number read as stored;
// otherwise a position in the face read as edited.
bool CsucsLapSikjaban(const ProjectState& state, const Host& host, int solid, std::int32_t vertex, int face);

// The plane of the first three entries of `UjLapCsucsok` (read as edited),
// worked out once for testing many stored vertices against it exactly as
// `CsucsLapSikjaban` with face -1 does. Fewer than three entries span no
// plane and accept every vertex.
class SubjectPlane {
 public:
  SubjectPlane(const ProjectState& state, const Host& host, int solid);
  // Vertex `number` (1-based) as stored lies in the plane.
  bool Contains(std::int32_t number) const;

 private:
  const tAlakzat& solid_;
  bool spans_ = false;
  Vec3 n_;
  float d_ = 0;
  double tolerance_ = 0;
};

// Orientation of a pair from one list and a point from another: with faceAB
// >= 0, positions i0, i1 of that face (as stored) and entry i2 of
// `UjLapCsucsok` (as edited); with faceAB = -1, entries i0, i1 of
// `UjLapCsucsok` (as edited) and position i2 of face faceC (as stored). The
// scalar is cx + cy + cz. Returns -1, 0, +1 or 2.
int PontIranyitas(const ProjectState& state, const Host& host, long long i0, long long i1, long long i2, int faceC,
                  int faceAB, int solid);

// Orientation of three positions on the dominant axis of a reference normal:
// mode 1 positions of a face with the face's mode-1 normal; mode 2 positions
// of `SokszogCsucsok` with its reference normal from i0; mode 3 entries of
// `UjLapCsucsok` read as edited with the mode-5 (constant edit pending) or
// mode-4 normal. Returns -1, 0, +1 or 2.
int SikIranyitas(const ProjectState& state, const Host& host, long long i0, long long i1, long long i2, int mode,
                 int face, int solid);
// Modes 1 and 2 read only stored vertices and need no window.
int FaceOrientation(const ProjectState& state, int solid, int face, long long i0, long long i1, long long i2);
int PolygonOrientation(const ProjectState& state, int solid, long long i0, long long i1, long long i2);
