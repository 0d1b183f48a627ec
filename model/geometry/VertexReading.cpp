#include "model/geometry/VertexReading.h"

#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"

Vec3 StoredVertex(const tAlakzat& solid, std::int32_t number) {
  const tCsucs& c = VertexAt(solid, number);
  return {c.X, c.Y, c.Z};
}

EditedVertexReader::EditedVertexReader(const ProjectState& state, const Host& host, EditView view) : state_(state) {
  switch (view) {
    case EditView::Both:
      constantEdit_ = state.KonstansSzerkesztes;
      vertexEdit_ = !state.KonstansSzerkesztes && state.CsucsSzerkesztes;
      break;
    case EditView::VertexEdit:
      vertexEdit_ = state.CsucsSzerkesztes;
      break;
    case EditView::ConstantEdit:
      constantEdit_ = state.KonstansSzerkesztes;
      break;
  }
  if (constantEdit_) constantValue_ = CheckedSingle(host.Value("fe_KonstansErtek"));
}

float EditedVertexReader::Coordinate(float stored, std::uint8_t constant, char sign) const {
  if (static_cast<std::int32_t>(constant) != state_.SzerkKonstans) return stored;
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
