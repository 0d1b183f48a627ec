#include <gtest/gtest.h>

#include "files/export/StlExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

// The box of seven lines, the author line and an empty line.
constexpr int kHeadLines = 9;

std::string Export(const ProjectState& st, bool triangulate = false) {
  ExportText out;
  WriteStl(out, st, Context(), triangulate);
  return out.Bytes();
}

tAlakzat Lap() {
  tAlakzat s = MakeSolid("Lap", {{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}});
  tLap& f = AddFace(s, {1, 2, 3});
  f.NZ = 1;
  return s;
}

std::string Facets(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; (pos = text.find("   facet normal", pos)) != std::string::npos; ++pos) ++n;
  return std::to_string(n);
}

}  // namespace

TEST(StlExport, LapAsInTheFormatDescription) {
  const std::string text = Export(StateWith({Lap()}));
  EXPECT_EQ(text.substr(0, 44), "# ****************************************\r\n");
  EXPECT_EQ(Body(text, kHeadLines), Crlf("# Start of Lap\n"
                                          "solid Lap\n"
                                          "   facet normal  0.000000  0.000000  1.000000\n"
                                          "      outer loop\n"
                                          "         vertex  0.000000  0.000000  0.000000\n"
                                          "         vertex -1.000000  0.000000  0.000000\n"
                                          "         vertex  0.000000  1.000000  0.000000\n"
                                          "      endloop \n"
                                          "   endfacet\n"
                                          "endsolid Lap\n"));
}

TEST(StlExport, FacesHiddenByFlagOrLayerAreLeftOut) {
  tAlakzat s = Lap();
  s.LapokMutat = 0;
  EXPECT_EQ(Body(Export(StateWith({s})), kHeadLines), Crlf("# Start of Lap\nsolid Lap\nendsolid Lap\n"));

  tAlakzat layered = Lap();
  layered.Foliak = {tFolia{0, "hidden"}, tFolia{1, "shown"}};
  AddFace(layered, {1, 2, 3}).Folia = 1;
  AddFace(layered, {1, 2, 3}).Folia = 2;
  EXPECT_EQ(Facets(Export(StateWith({layered}))), "2");  // base layer and layer 2

  tAlakzat hidden = Lap();
  hidden.Lathato = 0;
  EXPECT_EQ(Body(Export(StateWith({hidden})), kHeadLines), "");
}

TEST(StlExport, QuadrilateralIsOneFacetUnlessConcaveAndTriangulated) {
  tAlakzat s = MakeSolid("Q", {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}});
  AddFace(s, {1, 2, 3, 4});
  const std::string convex = Export(StateWith({s}), true);  // C = 8: no coordinate is negative
  EXPECT_EQ(Facets(convex), "1");
  EXPECT_NE(convex.find("         vertex 1.000000 3.000000 0.000000\r\n      endloop \r\n"), std::string::npos);

  s.Lapok[0].Konvex = 0;
  AddTriangle(s.Lapok[0], 1, 2, 3, {0, 0, -0.0000004f});
  AddTriangle(s.Lapok[0], 1, 3, 4, {0, 0, -0.0000006f});
  const std::string triangles = Export(StateWith({s}), true);
  EXPECT_EQ(Facets(triangles), "2");
  EXPECT_NE(triangles.find("   facet normal 0.000000 0.000000 0.000000\r\n"), std::string::npos);
  EXPECT_NE(triangles.find("   facet normal 0.000000 0.000000 -0.000001\r\n"), std::string::npos);
  EXPECT_EQ(Facets(Export(StateWith({s}), false)), "1");

  s.Lapok[0].Haromszogek.clear();
  EXPECT_EQ(Facets(Export(StateWith({s}), true)), "0");
}

TEST(StlExport, WidthComesFromTheCurrentSolidForEverySolid) {
  tAlakzat wide = MakeSolid("W", {{-12.5f, 100, 0}, {0, 0, 0}, {1, 1, 1}});
  AddFace(wide, {1, 2, 3});
  const ProjectState st = StateWith({Lap(), wide}, 0);
  const std::string text = Export(st);
  // C = 9 from "Lap": the longer numbers of "W" are written whole.
  EXPECT_NE(text.find("         vertex -12.500000 100.000000  0.000000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nendsolid Lap\r\n# Start of W\r\n"), std::string::npos);

  // The current solid's width counts even while it is hidden.
  ProjectState hiddenCurrent = StateWith({wide, Lap()}, 0);
  hiddenCurrent.Alakzatok[0].Lathato = 0;
  EXPECT_NE(Export(hiddenCurrent).find("         vertex   0.000000   0.000000   0.000000\r\n"), std::string::npos);
}
