#pragma once
#include <cstdint>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/geometry/Vec3.h"

// Vertex coordinates as stored, or as a pending edit would leave them, so
// that an edit can be tested before it is written.

// Vertex `number` (1-based) of a solid as stored; raises std::out_of_range
// for a number outside the solid's vertex list.
Vec3 StoredVertex(const tAlakzat& solid, std::int32_t number);

// Which pending edit a reading applies.
enum class EditView {
  Both,           // the constant edit while one is pending, else the vertex edit
  VertexEdit,     // only the vertex edit
  ConstantEdit,   // only the constant edit
};

class EditedVertexReader {
 public:
  // Reads the constant editor's value once, when a constant edit is
  // pending: a command builds one reader and hands it to every check it
  // makes, so no check asks the window again.
  EditedVertexReader(const ProjectState& state, const Host& host);
  // The same with the constant editor's value already read.
  EditedVertexReader(const ProjectState& state, float constantEditorValue);

  // The same pending edits, of which only those `view` applies.
  EditedVertexReader InView(EditView view) const;

  // Vertex `number` (1-based) of solid `solid` (0-based): while a constant
  // edit applies, every coordinate bound to the edited constant reads as the
  // editor's value with the coordinate's sign; otherwise, while a vertex
  // edit applies, the edited vertex of the current solid reads as `UjCsucs`.
  Vec3 Read(int solid, std::int32_t number) const;

 private:
  float Coordinate(float stored, std::uint8_t constant, char sign) const;

  const ProjectState& state_;
  float constantValue_ = 0;
  bool constantEdit_ = false;
  bool vertexEdit_ = false;
};
