#include "model/editing/ShapeEditSupport.h"

#include "model/geometry/Normals.h"
#include "model/geometry/Predicates.h"

void SetEditedFaceNormals(ProjectState& state, int solid, int face) {
  tLap& lap = state.Alakzatok.at(static_cast<std::size_t>(solid)).Lapok.at(static_cast<std::size_t>(face));
  const Vec3 n = FaceNormal(state, solid, face);
  lap.NX = n.X, lap.NY = n.Y, lap.NZ = n.Z;
  for (std::size_t t = 0; t < lap.Haromszogek.size(); ++t) {
    const Vec3 tn = FaceTriangleNormal(state, solid, face, static_cast<int>(t));
    lap.Haromszogek[t].NX = tn.X, lap.Haromszogek[t].NY = tn.Y, lap.Haromszogek[t].NZ = tn.Z;
  }
}

void SetVertexNormal(ProjectState& state, int solid, std::int32_t number, const std::vector<int>& faces) {
  tCsucs& vertex = state.Alakzatok.at(static_cast<std::size_t>(solid)).Csucsok.at(static_cast<std::size_t>(number - 1));
  const Vec3 n = CsucsNormalis(state, solid, number - 1, faces);
  vertex.NX = n.X, vertex.NY = n.Y, vertex.NZ = n.Z;
}
