/*
 * Gives vertex coordinates as stored or as a pending edit would leave them. A reader holds a
 * reference to the project state, so the state must outlive it, and it takes the constant editor's
 * value once. InView copies the reader with one edit switched off. Read applies the constant edit
 * first, then the vertex edit, and otherwise returns the stored vertex.
 */
#include "model/geometry/VertexReading.h"

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "platform/core/NumberText.h"

Vec3 StoredVertex(const tAlakzat& solid, std::int32_t number) {
  const tCsucs& c = VertexAt(solid, number);
  return {c.X, c.Y, c.Z};
}

EditedVertexReader::EditedVertexReader(const ProjectState& state, const Host& host)
    : EditedVertexReader(state,
                         state.KonstansSzerkesztes ? CheckedSingle(host.Value(f_Main::fe_KonstansErtek)) : 0.0f) {}

EditedVertexReader::EditedVertexReader(const ProjectState& state, float constantEditorValue)
    : state_(state), constantValue_(constantEditorValue) {
  constantEdit_ = state.KonstansSzerkesztes;
  // A pending constant edit turns off the vertex edit here. Only the VertexEdit view switches it
  // back on from the state.
  vertexEdit_ = !state.KonstansSzerkesztes && state.CsucsSzerkesztes;
}

EditedVertexReader EditedVertexReader::InView(EditView view) const {
  EditedVertexReader viewed = *this;
  switch (view) {
    case EditView::Both: break;
    case EditView::VertexEdit:
      viewed.constantEdit_ = false;
      viewed.vertexEdit_ = state_.CsucsSzerkesztes;
      break;
    case EditView::ConstantEdit:
      viewed.vertexEdit_ = false;
      break;
  }
  return viewed;
}

float EditedVertexReader::Coordinate(float stored, std::uint8_t constant, char sign) const {
  if (static_cast<std::int32_t>(constant) != state_.SzerkKonstans) return stored;
  // Any sign other than '+' negates. For example, a coordinate bound to the edited constant with
  // sign '-' and editor value 1.5 reads -1.5.
  return sign == '+' ? constantValue_ : -constantValue_;
}

Vec3 EditedVertexReader::Read(int solid, std::int32_t number) const {
  const tAlakzat& a = state_.Alakzatok.at(static_cast<std::size_t>(solid));
  if (constantEdit_) {
    const tCsucs& c = VertexAt(a, number);
    return {Coordinate(c.X, c.KonstansX, c.ElojelX), Coordinate(c.Y, c.KonstansY, c.ElojelY),
            Coordinate(c.Z, c.KonstansZ, c.ElojelZ)};
  }
  if (vertexEdit_ && solid == state_.AktAlakzat && number == state_.SzerkCsucs)
    return {state_.UjCsucs.X, state_.UjCsucs.Y, state_.UjCsucs.Z};
  return StoredVertex(a, number);
}
