/*
 * Reads vertex positions by 1-based number, either as stored or as they look while an edit is in
 * progress. EditedVertexReader fixes at construction which edit applies and reads the constant's
 * value from the window just then. Read then substitutes that value into coordinates bound to the
 * edited constant, or returns the pending position of the vertex being edited.
 */
#include "model/VertexReading.h"

#include <stdexcept>
#include <string>

#include "platform/core/NumberText.h"

Vec3 StoredVertex(const tAlakzat& solid, std::int32_t number) {
  if (number < 1 || static_cast<std::size_t>(number) > solid.Csucsok.size())
    throw std::out_of_range("Vertex number out of range (" + std::to_string(number) + ")");
  const tCsucs& c = solid.Csucsok[static_cast<std::size_t>(number - 1)];
  return {c.X, c.Y, c.Z};
}

EditedVertexReader::EditedVertexReader(const ProjectState& state, const Host& host, EditView view) : state_(state) {
  switch (view) {
    // A constant edit takes precedence; the vertex edit counts only when no constant edit runs.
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
  // Any sign other than '+' negates, so value 2 with '-' gives -2.
  return sign == '+' ? constantValue_ : -constantValue_;
}

Vec3 EditedVertexReader::Read(int solid, std::int32_t number) const {
  const tAlakzat& a = state_.Alakzatok.at(static_cast<std::size_t>(solid));
  if (constantEdit_) {
    // StoredVertex checks the number's range before the direct index on the next line.
    const Vec3 p = StoredVertex(a, number);
    const tCsucs& c = a.Csucsok[static_cast<std::size_t>(number - 1)];
    return {Coordinate(p.X, c.KonstansX, c.ElojelX), Coordinate(p.Y, c.KonstansY, c.ElojelY),
            Coordinate(p.Z, c.KonstansZ, c.ElojelZ)};
  }
  if (vertexEdit_ && solid == state_.AktAlakzat && number == state_.SzerkCsucs)
    return {state_.UjCsucs.X, state_.UjCsucs.Y, state_.UjCsucs.Z};
  return StoredVertex(a, number);
}
