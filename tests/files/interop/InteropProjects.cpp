/*
 * Builds the solids the interop tests export: AddVertex, AddEdge and AddFace append single
 * records, AddPrism and AddTetrahedron combine them into closed bodies, and Finish wraps the
 * solids in a ProjectState and runs LapokElemzese and NormalisokSzamitasa on it. Vertex numbers
 * are 1-based throughout, since AddVertex returns the vertex count after appending. Each call to
 * Projects builds fresh states, so a test may change its copy.
 */
#include "tests/files/interop/InteropProjects.h"

#include <array>
#include <utility>

#include "fixtures/FakeHost.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "tests/files/ExportFixtures.h"

namespace interop {

namespace {

using export_fixtures::MakeSolid;
using Point = std::array<float, 2>;

std::int32_t AddVertex(tAlakzat& s, float x, float y, float z) {
  tCsucs v;
  v.X = x, v.Y = y, v.Z = z;
  s.Csucsok.push_back(v);
  // The count after push_back is the new vertex's 1-based number: the first vertex gets 1.
  return static_cast<std::int32_t>(s.Csucsok.size());
}

void AddEdge(tAlakzat& s, std::int32_t a, std::int32_t b, TColor color, std::uint8_t layer = 0) {
  tEl e;
  e.Csucs1 = a, e.Csucs2 = b, e.Szin = color, e.Folia = layer;
  s.Elek.push_back(e);
}

void AddFace(tAlakzat& s, std::vector<std::int32_t> vertices, TColor color, std::uint8_t layer = 0) {
  tLap f;
  f.Csucsok = std::move(vertices);
  f.Szin = color, f.Folia = layer;
  s.Lapok.push_back(std::move(f));
}

// A prism over a counter-clockwise outline: caps and sides facing out, the
// caps' corner lists starting at outline corner `start`, every edge of the
// two rings and the uprights. Colours: the caps, then the sides in turn.
void AddPrism(tAlakzat& s, const std::vector<Point>& outline, float z0, float z1, std::size_t start,
              const std::vector<TColor>& colors, TColor edgeColor, std::uint8_t layer = 0) {
  const auto n = outline.size();
  std::vector<std::int32_t> bottom, top;
  for (const Point& p : outline) bottom.push_back(AddVertex(s, p[0], p[1], z0));
  for (const Point& p : outline) top.push_back(AddVertex(s, p[0], p[1], z1));
  std::vector<std::int32_t> topCap, bottomCap;
  for (std::size_t k = 0; k < n; ++k) {
    // For the square with start 0 the top cap runs top[0], top[1], top[2], top[3],
    // counter-clockwise seen from above; for kSlit with start 7 it begins at outline corner 7.
    topCap.push_back(top[(start + k) % n]);
    // The bottom cap walks the ring backwards from `start`: for the square bottom[0], bottom[3],
    // bottom[2], bottom[1], which turns counter-clockwise seen from below.
    bottomCap.push_back(bottom[(start + n - k) % n]);
  }
  AddFace(s, topCap, colors[0], layer);
  AddFace(s, bottomCap, colors[0], layer);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t next = (k + 1) % n;
    // Side colours cycle through colors[1] onwards: with three colours the L-shape's six sides
    // alternate between the second and the third. The list must hold at least two colours for this
    // modulo.
    AddFace(s, {bottom[k], bottom[next], top[next], top[k]}, colors[1 + k % (colors.size() - 1)], layer);
  }
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t next = (k + 1) % n;
    // Edges are added in threes per corner (bottom ring, top ring, upright), so edge index 3k + 1
    // is the top-ring edge from corner k to corner k + 1.
    AddEdge(s, bottom[k], bottom[next], edgeColor, layer);
    AddEdge(s, top[k], top[next], edgeColor, layer);
    AddEdge(s, bottom[k], top[k], edgeColor, layer);
  }
}

// A tetrahedron with faces facing out.
void AddTetrahedron(tAlakzat& s, float x, float y, float z, float size, TColor color, TColor edgeColor,
                    std::uint8_t layer = 0) {
  const std::int32_t a = AddVertex(s, x, y, z), b = AddVertex(s, x + size, y, z), c = AddVertex(s, x, y + size, z),
                     d = AddVertex(s, x, y, z + size);
  // Each face lists its corners counter-clockwise seen from outside; a, c, b is the base at height
  // z, seen from below.
  AddFace(s, {a, c, b}, color, layer);
  AddFace(s, {a, b, d}, color, layer);
  AddFace(s, {b, c, d}, color, layer);
  AddFace(s, {c, a, d}, color, layer);
  for (auto [p, q] : std::vector<std::pair<std::int32_t, std::int32_t>>{{a, b}, {a, c}, {a, d}, {b, c}, {b, d}, {c, d}})
    AddEdge(s, p, q, edgeColor, layer);
}

const std::vector<Point> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<Point> kLShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// A 4 × 4 square less its middle 2 × 2 and a slit of 0.4 from the hole to the
// front edge: the hole's corners (from position 7 on) are reflex.
const std::vector<Point> kSlit{{2.2f, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1.8f, 0},
                               {1.8f, 1}, {1, 1},  {1, 3}, {3, 3}, {3, 1}, {2.2f, 1}};

ProjectState Finish(std::vector<tAlakzat> solids, int current) {
  ProjectState st = export_fixtures::StateWith(std::move(solids), current);
  FakeHost host;
  // Every solid index from 0 to AlakzatSzam - 1 is passed in one call, and normals are then
  // computed solid by solid; the exports and WrittenGeometry read the state as these calls leave
  // it.
  LapokElemzese(st, host, 0, st.AlakzatSzam - 1);
  for (int i = 0; i < st.AlakzatSzam; ++i) NormalisokSzamitasa(st, i);
  return st;
}

}  // namespace

std::vector<Project> Projects() {
  std::vector<Project> projects;

  tAlakzat cube = MakeSolid("Kocka", {});
  AddPrism(cube, kSquare, 0, 1, 0, {clRed, clLime, clBlue, clYellow, clFuchsia}, clBlack);
  cube.Lapok[1].Szin = clAqua;  // the bottom: the sixth colour
  projects.push_back({"cube", Finish({cube}, 0)});

  tAlakzat lShape = MakeSolid("L-hasáb", {});
  AddPrism(lShape, kLShape, -0.5f, 0.75f, 0, {clRed, clGreen, clNavy}, clBlack);
  // Index 4 is 3 × 1 + 1, the top-ring edge from corner 1 to corner 2, so one edge has a colour of
  // its own.
  lShape.Elek[4].Szin = clWhite;
  projects.push_back({"ell", Finish({lShape}, 0)});

  tAlakzat slit = MakeSolid("Résés lap", {});
  AddPrism(slit, kSlit, 0, 0.5f, 7, {clSilver, clMaroon, clOlive, clTeal}, clGray);
  projects.push_back({"slit", Finish({slit}, 0)});

  // Layer 1 hides a tetrahedron inside the cube; layer 2 shows a second box.
  tAlakzat layered = MakeSolid("Rétegek", {});
  // WrittenGeometry's layer check looks layer 1 up as Foliak[0] and layer 2 as Foliak[1].
  layered.Foliak = {tFolia{0, "belső"}, tFolia{1, "külső"}};
  AddPrism(layered, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 0, 2, 0, {clRed, clBlue}, clBlack);
  AddTetrahedron(layered, 0.5f, 0.5f, 0.5f, 0.5f, clLime, clWhite, 1);
  AddPrism(layered, {{3, 0}, {4, 0}, {4, 1}, {3, 1}}, 0, 1, 0, {clYellow, clPurple}, clNavy, 2);
  tAlakzat hidden = MakeSolid("Rejtett", {});
  // With Lathato at 0, OwnImports expects exports of the visible solids to leave this solid out.
  hidden.Lathato = 0;
  AddPrism(hidden, kLShape, 3, 4, 0, {clRed, clGreen}, clBlack);
  tAlakzat smooth = MakeSolid("Sima", {});
  smooth.SimaArnyalas = 1;
  AddTetrahedron(smooth, -3, 0, 0, 1.5f, clTeal, clMaroon);
  projects.push_back({"layers", Finish({layered, hidden, smooth}, 0)});

  tAlakzat wire = MakeSolid("Drót", {});
  AddTetrahedron(wire, 0, 0, 0, 1, clRed, clBlue);
  // Clearing the faces keeps the four vertices and six edges; Elek[5] is the c–d edge, the last
  // pair added.
  wire.Lapok.clear();
  wire.Elek[5].Szin = clGreen;
  projects.push_back({"edges", Finish({wire}, 0)});
  return projects;
}

}  // namespace interop
