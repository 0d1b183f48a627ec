/*
 * Builds the texts of the data tree: captions for solids, categories and elements, and the derived
 * lines under each element. Numbers are formatted with six decimals through FormatFixedLocal. Sums
 * and differences are computed in double and rounded to float once, so the shown digits are those
 * of single-precision values.
 */
#include "model/tables/DataTreeTexts.h"

#include <cmath>

#include "model/CheckedAccess.h"
#include "model/geometry/Predicates.h"
#include "platform/core/NumberText.h"

namespace {

constexpr int kDecimals = 6;

std::string Number(double value) { return FormatFixedLocal(value, kDecimals); }

// The difference of two coordinates, rounded to single precision once.
float Difference(float to, float from) { return static_cast<float>(static_cast<double>(to) - from); }

template <class Element>
std::string NodeText(const std::vector<Element>& elements, const std::vector<std::string>& labels, int index,
                     const char* noun, const char* kind) {
  const std::int32_t label = elements.at(static_cast<std::size_t>(index)).Cimke;
  // A label number from 1 up to the list's size selects that label, 1-based. Anything else falls
  // back to the 1-based index, so index 2 gives "3. " before the kind.
  if (label >= 1 && label <= static_cast<int>(labels.size()))
    return "\"" + labels[static_cast<std::size_t>(label - 1)] + "\" " + noun;
  return std::to_string(index + 1) + ". " + kind;
}

std::vector<std::string> VertexLines(const tCsucs& v) {
  const double x = v.X, y = v.Y, z = v.Z;
  // For (3, 4, 0) the squares sum to 25, giving "OP = 5.000000" with the local separator.
  return {"OP = " + Number(static_cast<float>(std::sqrt(x * x + y * y + z * z)))};
}

std::vector<std::string> EdgeLines(const tAlakzat& solid, const tEl& edge) {
  const tCsucs& p0 = VertexAt(solid, edge.Csucs1);
  const tCsucs& p1 = VertexAt(solid, edge.Csucs2);
  // Each coefficient is the Csucs2 coordinate minus the Csucs1 coordinate.
  return {"X = X0 + " + Number(Difference(p1.X, p0.X)) + " * t",
          "Y = Y0 + " + Number(Difference(p1.Y, p0.Y)) + " * t",
          "Z = Z0 + " + Number(Difference(p1.Z, p0.Z)) + " * t"};
}

std::vector<std::string> FaceLines(const ProjectState& state, int s, int f) {
  const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
  const tLap& face = solid.Lapok.at(static_cast<std::size_t>(f));
  // An empty face is refused before the normal and the first vertex are read.
  if (face.Csucsok.empty()) throw std::out_of_range("Face " + std::to_string(f + 1) + " has no vertices");
  const Vec3 n = FaceNormal(state, s, f);
  const tCsucs& p0 = VertexAt(solid, face.Csucsok.front());
  // D = -(n·p0) puts the first vertex on the plane. For example, normal (0,0,1) through (0,0,2)
  // gives D = -2.
  const float d = static_cast<float>(-(static_cast<double>(n.X) * p0.X + static_cast<double>(n.Y) * p0.Y +
                                       static_cast<double>(n.Z) * p0.Z));
  std::vector<std::string> lines{"Ax + By + Cz + D = 0", "A = " + Number(n.X), "B = " + Number(n.Y),
                                 "C = " + Number(n.Z), "D = " + Number(d)};
  // At most one shape flag is shown. Concave takes precedence over self-intersecting, which takes
  // precedence over plane-break.
  if (!face.Konvex)
    lines.emplace_back("(Concave)");
  else if (face.Onmetszo)
    lines.emplace_back("(Self-Intersecting)");
  else if (face.NemSik)
    lines.emplace_back("(\"Plane-Break\")");
  return lines;
}

}  // namespace

std::string SolidNodeText(const tAlakzat& solid, int index) { return std::to_string(index + 1) + ". " + solid.Nev; }

const char* CategoryNodeText(TreeCategory category) {
  switch (category) {
    case TreeCategory::Vertices: return "The Distance of the Vertices From the Origin";
    case TreeCategory::Edges: return "Parametic Equation of the Edges";
    case TreeCategory::Faces: break;
  }
  return "General Equation of the Faces";
}

int TreeElementCount(const tAlakzat& solid, TreeCategory category) {
  switch (category) {
    case TreeCategory::Vertices: return static_cast<int>(solid.Csucsok.size());
    case TreeCategory::Edges: return static_cast<int>(solid.Elek.size());
    case TreeCategory::Faces: break;
  }
  return static_cast<int>(solid.Lapok.size());
}

std::string ElementNodeText(const tAlakzat& solid, TreeCategory category, int index) {
  switch (category) {
    case TreeCategory::Vertices: return NodeText(solid.Csucsok, solid.CsucsCimkek, index, "csúcs", "Vertex");
    case TreeCategory::Edges: return NodeText(solid.Elek, solid.ElCimkek, index, "él", "Edge");
    case TreeCategory::Faces: break;
  }
  return NodeText(solid.Lapok, solid.LapCimkek, index, "lap", "Face");
}

std::vector<std::string> ElementLines(const ProjectState& state, int solid, TreeCategory category, int index) {
  // The solid index is checked here, since FaceLines indexes the solid list unchecked. Element
  // indices go through at().
  if (solid < 0 || solid >= SolidCount(state)) throw std::out_of_range("Solid " + std::to_string(solid + 1));
  const tAlakzat& s = state.Alakzatok[static_cast<std::size_t>(solid)];
  switch (category) {
    case TreeCategory::Vertices: return VertexLines(s.Csucsok.at(static_cast<std::size_t>(index)));
    case TreeCategory::Edges: return EdgeLines(s, s.Elek.at(static_cast<std::size_t>(index)));
    case TreeCategory::Faces: break;
  }
  return FaceLines(state, solid, index);
}
