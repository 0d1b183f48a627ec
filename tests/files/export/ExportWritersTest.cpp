#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "files/export/ByuExport.h"
#include "files/export/ExportCommand.h"
#include "files/export/JvxExport.h"
#include "files/export/MapleExport.h"
#include "files/export/MgsExport.h"
#include "files/export/ObjExport.h"
#include "files/export/OffExport.h"
#include "files/export/StlExport.h"
#include "files/export/VexorTextExport.h"
#include "files/export/Vrml1Export.h"
#include "files/web/JavaViewDisplay.h"
#include "files/web/WebPage.h"
#include "platform/core/NumberText.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

// A project whose numbers take every pattern the exports use: six decimals,
// four (animation pose, thickness, camera) and two (widths), and exponents.
ProjectState Project() {
  tAlakzat s = Dart();
  s.CsucsMeretAlak = 2.5f;
  s.ElVastagsagAlak = 1.25f;
  s.Csucsok[0].X = -0.125f;
  s.AnimLepesek.resize(2);
  s.AnimAllapotok.resize(2);
  s.AnimLepesek[0].Tipus = AnimTranslateY;
  s.AnimAllapotok[0].Eltolas[1] = 0.75f;
  s.AnimLepesek[1].Tipus = AnimRotateZ;
  s.AnimAllapotok[1].Forgatas[2] = 45.0f;
  ProjectState st = StateWith({s});
  st.AnimElokeszitve = true;
  return st;
}

ExportContext ViewContext() {
  ExportContext c = Context();
  c.GuideEdgeWidth = 1.5;
  c.GuideFaceWidth = 0.25;
  c.CameraPosition = {1.5f, -2.25f, 3.125f};
  c.Background = RGB(10, 20, 30);
  return c;
}

// Every writer, each as one text.
std::vector<std::pair<const char*, std::function<void(ExportText&)>>> Writers(const ProjectState& st,
                                                                                const ExportContext& c,
                                                                                bool triangulate = true) {
  const bool t = triangulate;
  return {
      {"vxt", [&, t](ExportText& o) { WriteVexorText(o, st, c, t); }},
      {"stl", [&](ExportText& o) { WriteStl(o, st); }},
      {"obj", [&, t](ExportText& o) { WriteObj(o, st, c, t); }},
      {"off", [&, t](ExportText& o) { WriteOff(o, st, c, t); }},
      {"byu", [&, t](ExportText& o) { WriteByu(o, st, t); }},
      {"wrl", [&, t](ExportText& o) { WriteVrml1(o, st, c, t); }},
      {"jvx", [&, t](ExportText& o) { WriteJvx(o, st, c, t); }},
      {"mpl", [&, t](ExportText& o) { WriteMaple(o, st, c, "", t); }},
      {"txt", [&, t](ExportText& o) { WriteMaple(o, st, c, "> ", t); }},
      {"mgs", [&, t](ExportText& o) { WriteMgs(o, st, c, t); }},
      {"jvd", [&](ExportText& o) { WriteJavaViewDisplay(o, c); }},
      {"html", [&](ExportText& o) { WriteWebPage(o, WebExportOptions{}, c, "m.wrl", "m.jvd"); }},
  };
}

std::string Text(const std::function<void(ExportText&)>& write) {
  ExportText out;
  write(out);
  return out.Bytes();
}

}  // namespace

TEST(ExportWriters, EveryFileIsTheSameWhateverTheDecimalSeparator) {
  const ProjectState st = Project();
  const ExportContext context = ViewContext();
  std::map<std::string, std::string> written;
  for (const auto& [name, write] : Writers(st, context)) {
    SetDecimalSeparator('.');
    const std::string point = Text(write);
    SetDecimalSeparator(',');
    written[name] = Text(write);
    SetDecimalSeparator('.');
    EXPECT_EQ(written[name], point) << name;
  }
  // The numbers of every pattern are there to be compared.
  const std::string& vrml = written["wrl"];
  EXPECT_NE(vrml.find("  Translation { translation 0 0.7500 0 }\r\n  Rotation { rotation 0 0 1 0.7854 }\r\n"),
            std::string::npos);
  EXPECT_NE(vrml.find("-0.125000"), std::string::npos);
  EXPECT_NE(written["jvx"].find("<thickness>2.50</thickness>"), std::string::npos);
  EXPECT_NE(written["jvx"].find("<thickness>0.25</thickness>"), std::string::npos);
  EXPECT_NE(written["mgs"].find("    Thickness[0.0050],"), std::string::npos);
  EXPECT_NE(written["byu"].find("-1.25000E-01"), std::string::npos);
  EXPECT_NE(written["jvd"].find("<position>1.5000 -2.2500 3.1250</position>"), std::string::npos);
  EXPECT_NE(written["jvd"].find("<position>0.0 0.0 6.2500</position>"), std::string::npos);
}

TEST(ExportWriters, ASolidCountPastTheArrayReadsNoFurther) {
  const ProjectState st = Project();
  ProjectState overcounted = st;
  overcounted.AlakzatSzam += 2;
  const ExportContext context = ViewContext();
  const auto expected = Writers(st, context);
  const auto writers = Writers(overcounted, context);
  for (std::size_t i = 0; i < writers.size(); ++i)
    EXPECT_EQ(Text(writers[i].second), Text(expected[i].second)) << writers[i].first;
  EXPECT_TRUE(HasConcaveFace(overcounted, ConcaveScope::AllSolids));
}

TEST(ExportWriters, NoWriterWritesATriangleWithoutArea) {
  // The dart's base with two more stored triangles of no area between its
  // own: vertex 2 twice, and vertex 6 on the line from 1 to 2. Every writer
  // writes what it writes for the base without them.
  ProjectState without = Project();
  tAlakzat& dart = without.Alakzatok[0];
  dart.Csucsok.push_back(dart.Csucsok[0]);  // (-0.125, 0, 0)
  dart.Csucsok.back().X = -0.0625f;
  dart.Csucsok.back().Y = 0.5f;
  ProjectState with = without;
  auto& triangles = with.Alakzatok[0].Lapok[0].Haromszogek;
  ASSERT_EQ(triangles.size(), 2u);
  tHaromszog repeated = triangles[0], straight = triangles[0];
  repeated.Csucs1 = repeated.Csucs2 = 2;
  straight.Csucs1 = 1, straight.Csucs2 = 6, straight.Csucs3 = 2;
  triangles.insert(triangles.begin() + 1, {repeated, straight});

  const ExportContext context = ViewContext();
  const auto expected = Writers(without, context);
  const auto writers = Writers(with, context);
  for (std::size_t i = 0; i < writers.size(); ++i)
    EXPECT_EQ(Text(writers[i].second), Text(expected[i].second)) << writers[i].first;
}

TEST(ExportWriters, NoWriterWritesAFaceWithoutArea) {
  // The dart and, after its faces, four written whole that enclose no area:
  // one point three times, two points, and points on one line. Every writer
  // writes what it writes for the dart, with and without triangulation (the
  // dart's last face still ends the list).
  ProjectState without = Project();
  ProjectState with = without;
  tAlakzat& dart = with.Alakzatok[0];
  dart.Csucsok.push_back(dart.Csucsok[0]);
  dart.Csucsok.back().X = -0.0625f;  // on the line from vertex 1 to vertex 2
  dart.Csucsok.back().Y = 0.5f;
  without.Alakzatok[0].Csucsok.push_back(dart.Csucsok.back());
  for (const std::vector<std::int32_t>& corners :
       std::vector<std::vector<std::int32_t>>{{2, 2, 2}, {2, 5, 2, 5}, {1, 6, 2}, {1, 6, 2, 6}})
    AddFace(dart, corners).Szin = 0x00123456;  // a colour no face of the dart has
  const ExportContext context = ViewContext();
  for (bool triangulate : {true, false}) {
    const auto expected = Writers(without, context, triangulate);
    const auto writers = Writers(with, context, triangulate);
    for (std::size_t i = 0; i < writers.size(); ++i) {
      EXPECT_EQ(Text(writers[i].second), Text(expected[i].second))
          << writers[i].first << (triangulate ? ", triangulating" : "");
    }
  }
}
