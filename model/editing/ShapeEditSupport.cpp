/*
 * Stores the normals computed by the geometry helpers into an edited face, its triangles and a
 * vertex.
 */
#include "model/editing/ShapeEditSupport.h"

#include "model/geometry/Normals.h"
#include "model/geometry/Predicates.h"

void SetEditedFaceNormals(ProjectState& state, int solid, int face) {
  // at() throws out_of_range for a bad solid or face before any normal is written.
  tLap& edited = state.Alakzatok.at(static_cast<std::size_t>(solid)).Lapok.at(static_cast<std::size_t>(face));
  const Vec3 n = FaceNormal(state, solid, face);
  edited.NX = n.X, edited.NY = n.Y, edited.NZ = n.Z;
  for (std::size_t t = 0; t < edited.Haromszogek.size(); ++t) {
    const Vec3 tn = FaceTriangleNormal(state, solid, face, static_cast<int>(t));
    edited.Haromszogek[t].NX = tn.X, edited.Haromszogek[t].NY = tn.Y, edited.Haromszogek[t].NZ = tn.Z;
  }
}

void SetVertexNormal(ProjectState& state, int solid, std::int32_t number, const std::vector<int>& faces) {
  // number is 1-based and is turned into an index both here and for CsucsNormalis.
  tCsucs& vertex = state.Alakzatok.at(static_cast<std::size_t>(solid)).Csucsok.at(static_cast<std::size_t>(number - 1));
  const Vec3 n = CsucsNormalis(state, solid, number - 1, faces);
  vertex.NX = n.X, vertex.NY = n.Y, vertex.NZ = n.Z;
}
