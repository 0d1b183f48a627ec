#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "model/ProjectState.h"

// Pieces shared by the editors that change the shape of faces.

// Puts stored faces in turn into `UjLapCsucsok` as the subject of the face
// checks, and gives the list back as it was when the walk ends, so that a
// refused edit leaves the whole project as before.
class SubjectFaces {
 public:
  explicit SubjectFaces(ProjectState& state) : state_(state), saved_(state.UjLapCsucsok) {}
  ~SubjectFaces() { state_.UjLapCsucsok = std::move(saved_); }
  SubjectFaces(const SubjectFaces&) = delete;
  SubjectFaces& operator=(const SubjectFaces&) = delete;

  void Take(const tLap& face) { state_.UjLapCsucsok = face.Csucsok; }

 private:
  ProjectState& state_;
  std::vector<std::int32_t> saved_;
};

// The normals an edit leaves on a face: the cross products of its first
// three vertices and of each triangle's corners, not scaled to unit length.
void SetEditedFaceNormals(ProjectState& state, int solid, int face);

// Vertex `number` (1-based) gets its unit normal from the faces around it:
// `faces` lists, ascending, every face of the solid that holds it.
void SetVertexNormal(ProjectState& state, int solid, std::int32_t number, const std::vector<int>& faces);

// Whether a list holds a face index.
inline bool Holds(const std::vector<int>& faces, int face) {
  for (int f : faces)
    if (f == face) return true;
  return false;
}
