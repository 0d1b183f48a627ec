#include <gtest/gtest.h>

#include <cstring>

#include "files/export/StlExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

std::string Export(const ProjectState& st) {
  ExportText out;
  WriteStl(out, st);
  return out.Bytes();
}

tAlakzat Triangle() {
  tAlakzat s = MakeSolid("Lap", {{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}});
  tLap& f = AddFace(s, {1, 2, 3});
  f.NZ = 1;  // stored, but the facet takes the normal of its corners
  return s;
}

std::string Facets(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; (pos = text.find("   facet normal", pos)) != std::string::npos; ++pos) ++n;
  return std::to_string(n);
}

// The facet normal and vertex lines of every facet, one facet a line:
// "n: normal | corner | corner | corner".
std::vector<std::string> FacetLines(const std::string& text) {
  std::vector<std::string> facets;
  std::size_t pos = 0;
  const auto field = [&](const char* key) {
    pos = text.find(key, pos) + std::strlen(key);
    const std::size_t end = text.find("\r\n", pos);
    std::string value = text.substr(pos, end - pos);
    pos = end;
    return value;
  };
  while (text.find("   facet normal ", pos) != std::string::npos) {
    std::string facet = "n:" + field("   facet normal ");
    for (int k = 0; k < 3; ++k) facet += " |" + field("vertex ");
    facets.push_back(facet);
  }
  return facets;
}

}  // namespace

TEST(StlExport, TriangleAsInTheFormatDescriptionWithTheNormalOfItsCorners) {
  EXPECT_EQ(Export(StateWith({Triangle()})), Crlf("solid Lap\n"
                                                  "   facet normal  0.000000  0.000000 -1.000000\n"
                                                  "      outer loop\n"
                                                  "         vertex  0.000000  0.000000  0.000000\n"
                                                  "         vertex -1.000000  0.000000  0.000000\n"
                                                  "         vertex  0.000000  1.000000  0.000000\n"
                                                  "      endloop \n"
                                                  "   endfacet\n"
                                                  "endsolid Lap\n"));
}

TEST(StlExport, SolidsWithoutAFacetToWriteAreLeftOut) {
  tAlakzat noFlag = Triangle();
  noFlag.LapokMutat = 0;
  tAlakzat hidden = Triangle();
  hidden.Lathato = 0;
  tAlakzat edgesOnly = Row("E", 2);
  AddEdge(edgesOnly, 1, 2);
  tAlakzat crossing = Triangle();
  crossing.Lapok[0].Konvex = 0;  // concave without triangles: it crosses itself
  EXPECT_EQ(Export(StateWith({noFlag, hidden, edgesOnly, crossing})), "");

  tAlakzat layered = Triangle();
  layered.Nev = "Layered";
  layered.Foliak = {tFolia{0, "hidden"}, tFolia{1, "shown"}};
  AddFace(layered, {1, 2, 3}).Folia = 1;
  AddFace(layered, {1, 2, 3}).Folia = 2;
  tAlakzat allHidden = Triangle();
  allHidden.Foliak = {tFolia{0, "hidden"}};
  allHidden.Lapok[0].Folia = 1;
  const std::string text = Export(StateWith({allHidden, layered, noFlag}));
  EXPECT_EQ(Facets(text), "2");  // the base layer and layer 2
  EXPECT_EQ(text.substr(0, 15), "solid Layered\r\n");
  EXPECT_EQ(text.substr(text.size() - 18), "endsolid Layered\r\n");
}

TEST(StlExport, ConvexFacesAreFannedFromTheFirstCornerAndConcaveOnesGiveTheirTriangles) {
  tAlakzat s = MakeSolid("Q", {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 3, 0}, {0, 2, 0}, {1, 1, 0}});
  AddFace(s, {1, 2, 3, 4, 5});
  // A dart whose first corner does not see the whole face.
  tLap& dart = AddFace(s, {2, 6, 4, 1}, false);
  AddTriangle(dart, 6, 4, 1, {0, 0, -1});  // stored normals play no part
  AddTriangle(dart, 1, 2, 6, {0, 0, -1});
  const std::string up = "n:0.000000 0.000000 1.000000";
  const std::string p1 = " |0.000000 0.000000 0.000000", p2 = " |2.000000 0.000000 0.000000",
                    p3 = " |3.000000 1.000000 0.000000", p4 = " |1.000000 3.000000 0.000000",
                    p5 = " |0.000000 2.000000 0.000000", p6 = " |1.000000 1.000000 0.000000";
  EXPECT_EQ(FacetLines(Export(StateWith({s}))),
            (std::vector<std::string>{up + p1 + p2 + p3, up + p1 + p3 + p4, up + p1 + p4 + p5, up + p6 + p4 + p1,
                                      up + p1 + p2 + p6}));
}

TEST(StlExport, FacetNormalIsTheUnitNormalOfTheCornersInTheirOrder) {
  struct Row {
    std::array<float, 3> a, b, c;
    const char* normal;
  };
  for (const Row& row : std::vector<Row>{{{0, 0, 0}, {2, 0, 0}, {0, 0, 3}, "0.000000 -1.000000 0.000000"},
                                         {{0, 0, 0}, {0, 0, 3}, {2, 0, 0}, "0.000000 1.000000 0.000000"},
                                         {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, "0.000000 -0.707107 0.707107"}}) {
    tAlakzat s = MakeSolid("T", {row.a, row.b, row.c});
    AddFace(s, {1, 2, 3});
    ProjectState st = StateWith({s});
    st.AktAlakzat = -1;  // no current solid: width 0, no padding
    EXPECT_NE(Export(st).find(std::string("   facet normal ") + row.normal + "\r\n"), std::string::npos)
        << row.normal;
  }
}

TEST(StlExport, TrianglesWithoutAreaGiveNoFacet) {
  // Vertex 4 repeats vertex 1's point; vertex 5 lies between 1 and 2.
  tAlakzat s = MakeSolid("D", {{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {-0.5f, 0, 0}});
  tAlakzat facet = s;
  AddFace(facet, {1, 2, 3});
  // Convex faces, fanned: one point, one point twice, points on one line.
  for (const std::vector<std::int32_t>& face :
       std::vector<std::vector<std::int32_t>>{{1, 1, 1}, {1, 4, 1, 4}, {4, 1, 4}, {1, 5, 2}})
    AddFace(s, face);
  EXPECT_EQ(Export(StateWith({s})), "");  // nothing to write: the solid is left out

  // A concave face whose stored triangles include one of no area.
  tLap& concave = AddFace(s, {1, 5, 2, 3}, false);
  AddTriangle(concave, 1, 5, 2);
  AddTriangle(concave, 1, 2, 3);
  EXPECT_EQ(FacetLines(Export(StateWith({s}))), FacetLines(Export(StateWith({facet}))));
}

TEST(StlExport, WidthComesFromTheCurrentSolidForEverySolid) {
  tAlakzat wide = MakeSolid("W", {{-12.5f, 100, 0}, {0, 0, 0}, {1, 1, 1}});
  AddFace(wide, {1, 2, 3});
  const ProjectState st = StateWith({Triangle(), wide}, 0);
  const std::string text = Export(st);
  // C = 9 from "Lap": the longer numbers of "W" are written whole.
  EXPECT_NE(text.find("         vertex -12.500000 100.000000  0.000000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nendsolid Lap\r\nsolid W\r\n"), std::string::npos);

  // The current solid's width counts even while it is hidden.
  ProjectState hiddenCurrent = StateWith({wide, Triangle()}, 0);
  hiddenCurrent.Alakzatok[0].Lathato = 0;
  EXPECT_NE(Export(hiddenCurrent).find("         vertex   0.000000   0.000000   0.000000\r\n"), std::string::npos);
}
