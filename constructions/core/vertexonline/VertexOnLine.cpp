/*
 * Adds a vertex to the current solid on the line through two points at a given ratio. Each point
 * is either a numbered vertex of the current solid or typed coordinates. InsertVertexOnLine checks
 * the ratio and the solid, then resolves both ends through PointCoordinates. It computes the point
 * with VertexOnLineCoordinates and checks it against the coordinate bound before appending
 * anything.
 */
#include "constructions/core/vertexonline/VertexOnLine.h"

#include "constructions/core/ConstructedVertex.h"
#include "constructions/core/Refusal.h"
#include "constructions/core/ResultBound.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"

namespace {

std::array<float, 3> PointCoordinates(const ProjectState& state, Host& host, const LineEnd& p) {
  if (p.VertexNumber == 0) return p.Coordinates;
  const auto& vertices = state.Current().Csucsok;
  if (p.VertexNumber < 0 || static_cast<std::size_t>(p.VertexNumber) > vertices.size())
    Refuse(host, "There aren't Enough Vertices in the Solid!", "Not Enough Data");
  // This line is reached only for numbers 1..size, since Refuse does not come back for the others.
  const tCsucs& c = vertices[static_cast<std::size_t>(p.VertexNumber - 1)];
  return {c.X, c.Y, c.Z};
}

}  // namespace

std::array<float, 3> VertexOnLineCoordinates(const std::array<float, 3>& a, const std::array<float, 3>& b,
                                           float ratio) {
  std::array<float, 3> p{};
  for (std::size_t i = 0; i < 3; ++i) {
    // Example: A = 0, B = 10 and r = 0.25 give 2.5, while r = -0.5 gives -5, which lies beyond A.
    const auto difference = static_cast<float>(double(b[i]) - a[i]);
    p[i] = static_cast<float>(double(difference) * ratio + a[i]);
  }
  return p;
}

void InsertVertexOnLine(ProjectState& state, Host& host, const LineEnd& a, const LineEnd& b, float ratio,
                        TColor color) {
  if (ratio == 0 || ratio == 1) Refuse(host, "Az arány nem lehet 0 és 1!", "Invalid Value");
  if (!HasCurrentSolid(state))
    Refuse(host, "There aren't Enough Vertices in the Solid!", "Not Enough Data");
  const auto p = VertexOnLineCoordinates(PointCoordinates(state, host, a), PointCoordinates(state, host, b), ratio);
  CheckResultBound(host, p[0], p[1], p[2]);
  // The vertex is appended only after every check, so a refusal leaves the solid as it was.
  state.Current().Csucsok.push_back(ConstructedVertex(p[0], p[1], p[2], color));
  CsucsAdatokBetoltese(state, host);
  Modositas(state, host);
  host.SzerkesztoMezokTorlese();
  host.Repaint();
}
