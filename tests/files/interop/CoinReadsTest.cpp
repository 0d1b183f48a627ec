/*
 * Writes the VRML 1.0 export of every project with and without triangulation, runs the Coin reader
 * program on it and parses its F/T/L/S records into CoinSets. The test walks the solids in order
 * and expects, for each visible one, a face set and then a line set wherever these are shown and
 * non-empty, each under the separator Solid<n>. ExpectFaceSet groups triangles by face number and
 * checks their count, indices, corners, colour and summed area. ExpectLineSet checks the order,
 * endpoints and colour of each segment.
 */
#include <array>
#include <cmath>
#include <set>
#include <sstream>

#include "files/export/Vrml1Export.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/interop/ExternalReader.h"
#include "tests/files/interop/InteropTest.h"
#include "tests/files/interop/WrittenGeometry.h"

// Coin3D reads the VRML export and cuts every face into triangles that cover
// exactly that face, with the face's own colour; every edge comes out as one
// segment of its colour.
namespace {

using namespace interop;
using Point = std::array<double, 3>;

// One T record: the face it was cut from, its material index, its three corners and the diffuse
// colour if the material exists.
struct CoinTriangle {
  int Face = -1, Material = -1;
  std::vector<int> FaceIndices;  // the coordinate indices of the face it was cut from
  std::array<Point, 3> Corners{};
  std::vector<double> Diffuse;
};

// One S record. Diffuse and Emissive stay empty when the reader printed no colours for the
// material index.
struct CoinSegment {
  int Line = -1, Material = -1, A = -1, B = -1;
  std::vector<double> Diffuse, Emissive;
};

// T and S records are appended to the most recently opened set.
struct CoinSet {
  char Kind = 0;  // 'F' face set, 'L' line set
  std::string Separator;
  int DiffuseColors = 0;
  std::vector<CoinTriangle> Triangles;
  std::vector<CoinSegment> Segments;
};

// Takes numbers until extraction fails, so every remaining number on the line is collected.
std::vector<double> Rest(std::istringstream& words) {
  std::vector<double> numbers;
  for (double value; words >> value;) numbers.push_back(value);
  return numbers;
}

// The records the reader program prints (see CoinVrmlReader.cpp).
std::vector<CoinSet> Parse(const std::string& output) {
  std::vector<CoinSet> sets;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "F" || kind == "L") {
      // Every F or L line opens a new set. T and S lines seen before any set are dropped.
      sets.push_back({kind[0], "", 0, {}, {}});
      words >> sets.back().Separator >> sets.back().DiffuseColors;
    } else if (kind == "T" && !sets.empty()) {
      CoinTriangle t;
      int n = 0;
      words >> t.Face >> t.Material >> n;
      // After n come exactly n coordinate indices, then nine corner coordinates, then the optional
      // colour.
      t.FaceIndices.resize(static_cast<std::size_t>(n));
      for (int& index : t.FaceIndices) words >> index;
      for (Point& p : t.Corners) words >> p[0] >> p[1] >> p[2];
      t.Diffuse = Rest(words);
      sets.back().Triangles.push_back(t);
    } else if (kind == "S" && !sets.empty()) {
      CoinSegment s;
      words >> s.Line >> s.Material >> s.A >> s.B;
      const std::vector<double> colors = Rest(words);
      // Colours are kept only when exactly six numbers follow, diffuse then emissive. Otherwise
      // both stay empty, and ExpectColor then fails on the size.
      if (colors.size() == 6) {
        s.Diffuse.assign(colors.begin(), colors.begin() + 3);
        s.Emissive.assign(colors.begin() + 3, colors.end());
      }
      sets.back().Segments.push_back(s);
    }
  }
  return sets;
}

// Each byte is scaled to 0..1: 255 gives 1.0 and 128 about 0.50196.
std::vector<double> Fractions(TColor color) {
  return {ColorRedByte(color) / 255.0, ColorGreenByte(color) / 255.0, ColorBlueByte(color) / 255.0};
}

void ExpectColor(const std::vector<double>& found, TColor expected, const std::string& what) {
  // The reader prints no colour for a material index past the diffuse list, which leaves fewer
  // than three values.
  ASSERT_EQ(found.size(), 3u) << what << ": no material of that index";
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(found[i], Fractions(expected)[i], 1e-5) << what;
}

// Half the length of the cross product. For (0,0,0), (1,0,0), (0,1,0) the product is (0,0,1),
// giving an area of 0.5.
double TriangleArea(const std::array<Point, 3>& c) {
  const Point u{c[1][0] - c[0][0], c[1][1] - c[0][1], c[1][2] - c[0][2]};
  const Point v{c[2][0] - c[0][0], c[2][1] - c[0][1], c[2][2] - c[0][2]};
  const Point n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

bool IsCornerOf(const Point& p, const tAlakzat& solid, const Polygon& polygon) {
  for (std::int32_t v : polygon.Vertices) {
    // Polygon vertex numbers are one-based, hence v - 1. A match needs every coordinate within
    // 1e-5.
    const tCsucs& c = solid.Csucsok[static_cast<std::size_t>(v - 1)];
    if (std::abs(p[0] - c.X) < 1e-5 && std::abs(p[1] - c.Y) < 1e-5 && std::abs(p[2] - c.Z) < 1e-5) return true;
  }
  return false;
}

void ExpectFaceSet(const CoinSet& set, const tAlakzat& solid, bool triangulate) {
  const std::vector<Polygon> polygons = FaceSetPolygons(solid, triangulate, true);
  std::vector<std::vector<const CoinTriangle*>> byFace(polygons.size());
  for (const CoinTriangle& t : set.Triangles) {
    // An out-of-range face number makes ASSERT return from ExpectFaceSet before byFace is indexed
    // with it.
    ASSERT_TRUE(t.Face >= 0 && static_cast<std::size_t>(t.Face) < polygons.size()) << "face " << t.Face;
    byFace[static_cast<std::size_t>(t.Face)].push_back(&t);
  }
  for (std::size_t k = 0; k < polygons.size(); ++k) {
    const Polygon& polygon = polygons[k];
    const std::string what = solid.Nev + " polygon " + std::to_string(k);
    // A polygon of n corners is cut into n - 2 triangles; a pentagon gives 3.
    ASSERT_EQ(byFace[k].size(), polygon.Vertices.size() - 2) << what;
    std::vector<int> indices;
    // Coin reports coordinate indices from zero.
    for (std::int32_t v : polygon.Vertices) indices.push_back(v - 1);
    double area = 0;
    for (const CoinTriangle* t : byFace[k]) {
      EXPECT_EQ(t->FaceIndices, indices) << what;
      for (const Point& corner : t->Corners) EXPECT_TRUE(IsCornerOf(corner, solid, polygon)) << what;
      // The material index must name one of the set's diffuse colours.
      EXPECT_LT(t->Material, set.DiffuseColors) << what;
      ExpectColor(t->Diffuse, polygon.Color, what);
      area += TriangleArea(t->Corners);
    }
    // Triangles that exactly cover the face without overlap have areas summing to the face's own
    // area.
    EXPECT_NEAR(area, Area(solid, polygon.Vertices), 1e-5) << what;
  }
}

void ExpectLineSet(const CoinSet& set, const tAlakzat& solid) {
  const std::vector<tEl> edges = LineSetEdges(solid, true);
  std::set<TColor> colors;
  for (const tEl& e : edges) colors.insert(e.Szin);
  ASSERT_EQ(set.Segments.size(), edges.size()) << solid.Nev;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const CoinSegment& s = set.Segments[k];
    const std::string what = solid.Nev + " edge " + std::to_string(k);
    EXPECT_EQ(s.Line, static_cast<int>(k)) << what;
    EXPECT_EQ(s.A, edges[k].Csucs1 - 1) << what;
    EXPECT_EQ(s.B, edges[k].Csucs2 - 1) << what;
    // One colour is the material's emissive colour, several its diffuse list.
    ExpectColor(colors.size() >= 2 ? s.Diffuse : s.Emissive, edges[k].Szin, what);
  }
}

using CoinReads = InteropTest;

TEST_F(CoinReads, VrmlFacesAndEdgesComeOutWhole) {
  for (const Project& project : Projects()) {
    for (bool triangulate : {false, true}) {
      SCOPED_TRACE(FileName(project, triangulate, ".wrl"));
      const std::string path = Write(FileName(project, triangulate, ".wrl"), [&](ExportText& out) {
        WriteVrml1(out, project.State, export_fixtures::Context(), triangulate);
      });
      const ReaderRun run = RunReader(COIN_VRML_READER, {path});
      ASSERT_EQ(run.Status, 0) << run.Errors;
      const std::vector<CoinSet> sets = Parse(run.Output);
      // next consumes the parsed sets in file order, and the check after the loop requires that
      // none is left over.
      std::size_t next = 0;
      for (std::size_t i = 0; i < project.State.Alakzatok.size(); ++i) {
        const tAlakzat& solid = project.State.Alakzatok[i];
        if (!solid.Lathato) continue;
        // The number is the solid's one-based position among all solids, hidden ones included, so
        // hidden solids leave gaps in the names.
        const std::string separator = "Solid" + std::to_string(i + 1);
        if (solid.LapokMutat && !solid.Lapok.empty()) {
          ASSERT_LT(next, sets.size());
          EXPECT_EQ(sets[next].Kind, 'F');
          EXPECT_EQ(sets[next].Separator, separator);
          ExpectFaceSet(sets[next++], solid, triangulate);
        }
        if (solid.ElekMutat && !solid.Elek.empty()) {
          ASSERT_LT(next, sets.size());
          EXPECT_EQ(sets[next].Kind, 'L');
          EXPECT_EQ(sets[next].Separator, separator);
          ExpectLineSet(sets[next++], solid);
        }
      }
      EXPECT_EQ(next, sets.size());
    }
  }
}

}  // namespace
