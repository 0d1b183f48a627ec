/*
 * Exercises TranszformaciokVegrehajtasa, which applies each solid's list of transformation steps
 * and then fixes the result in one of three modes. It can append the image as a new solid. It can
 * join the image into the source, sharing image vertices that land on source vertices and dropping
 * repeated edges and faces. Or it can write over the source's vertices. Each test sets steps on
 * the fixture's labelled cube and runs them through Run with explicit settings, or through the
 * overload that reads the dialog. It reads back geometry, labels, layers, face signs and
 * FakeHost's recorded calls and messages. ConstantQuestionTest adds named constants to check the
 * one rebinding question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "constructions/core/transformations/TransformExecution.h"
#include "fixtures/FakeHost.h"
#include "tests/constructions/core/transformations/TransformFixtures.h"

namespace {

using namespace transform_fixtures;

// Parameter 1 of a reflection is the plane z = 0: the tests expect Z negated and X, Y kept.
tTranszformacio ReflectXY() {
  tTranszformacio t;
  t.Tipus = TransformReflect, t.Parameter = 1;
  return t;
}

// Parameter 1 picks the X axis, as (1,1,1) moved by 1 gives (2,1,1) in the tests.
tTranszformacio TranslateX(float by) {
  tTranszformacio t;
  t.Tipus = TransformTranslate, t.Parameter = 1, t.Mertek = by;
  return t;
}

// The orientation signs of the faces in order.
std::string Signs(const tAlakzat& a) {
  std::string s;
  for (const tLap& l : a.Lapok) s += l.Elojel;
  return s;
}

std::vector<std::string> Strings(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

class TranszformaciokVegrehajtasaTest : public testing::Test {
 protected:
  // A labelled cube with display settings, and a second solid without steps.
  void SetUp() override {
    // The fields below get values unlike the defaults so each test can tell what a new or joined
    // solid copies, clears or keeps. Vertices and faces sit on layer 1, edges on layer 2.
    tAlakzat cube = UnitCube(true);
    cube.AlapCsucsSzin = 0x00010203, cube.AlapElSzin = 0x00040506, cube.AlapLapSzin = 0x00070809;
    cube.CsucsMeretAlak = 7, cube.ElVastagsagAlak = 3;
    cube.CsucsCimkeMutat = 1, cube.ElCimkeMutat = 1, cube.LapCimkeMutat = 1;
    cube.CsucsokMutat = 1, cube.ElekMutat = 0, cube.LapokMutat = 1;
    cube.SzinesCsucsok = 1, cube.SimaArnyalas = 1;
    cube.Leiras = "description", cube.Eredet = "origin";
    cube.AlapFolia = 2;
    cube.Foliak = {tFolia{1, "one"}, tFolia{1, "two"}};
    for (tCsucs& v : cube.Csucsok) v.Folia = 1;
    for (tEl& e : cube.Elek) e.Folia = 2;
    for (tLap& l : cube.Lapok) l.Folia = 1;
    tAlakzat other;
    other.Nev = "Other";
    st = ProjectOf({cube, other});
  }

  void Run(int mode, bool primeLabels = true) {
    TransformExecutionSettings b;
    b.FixingMode = mode;
    b.Priming = primeLabels;
    TranszformaciokVegrehajtasa(st, host, b);
    // Every solid, appended ones included, must pass the shared invariants after the run.
    for (int i = 0; i < st.AlakzatSzam; ++i) CheckSolidInvariants(st.Alakzatok[static_cast<std::size_t>(i)]);
  }

  ProjectState st;
  FakeHost host;
};

TEST_F(TranszformaciokVegrehajtasaTest, NewSolidTakesTheSettingsButNoLabelsOrLayers) {
  st.Alakzatok[0].Transzformaciok = {ReflectXY()};
  const tAlakzat source = st.Alakzatok[0];

  Run(FixingNewSolid);

  // The image is appended at index 2, after the step-less solid 1, and the current solid stays 0.
  ASSERT_EQ(st.AlakzatSzam, 3);
  ASSERT_EQ(st.Alakzatok.size(), 3u);
  EXPECT_EQ(st.AktAlakzat, 0);
  // The source stays, its list too: emptying the lists is the dialog's.
  EXPECT_EQ(st.Alakzatok[0].Csucsok.size(), 8u);
  EXPECT_EQ(PointOf(st.Alakzatok[0].Csucsok[6]), (Vec3{1, 1, 1}));
  EXPECT_EQ(st.Alakzatok[0].CsucsCimkek, source.CsucsCimkek);
  EXPECT_EQ(st.Alakzatok[0].Transzformaciok.size(), 1u);
  const tAlakzat& n = st.Alakzatok[2];
  EXPECT_EQ(n.Nev, "Transformated Cube");
  EXPECT_EQ(n.AlapCsucsSzin, source.AlapCsucsSzin);
  EXPECT_EQ(n.AlapElSzin, source.AlapElSzin);
  EXPECT_EQ(n.AlapLapSzin, source.AlapLapSzin);
  EXPECT_EQ(n.CsucsMeretAlak, 7);
  EXPECT_EQ(n.ElVastagsagAlak, 3);
  EXPECT_EQ(n.CsucsCimkeMutat, 1);
  // Of the three label switches only the vertex one is carried over.
  EXPECT_EQ(n.ElCimkeMutat, 0);
  EXPECT_EQ(n.LapCimkeMutat, 0);
  EXPECT_EQ(n.CsucsokMutat, 1);
  EXPECT_EQ(n.ElekMutat, 0);
  EXPECT_EQ(n.LapokMutat, 1);
  EXPECT_EQ(n.Lathato, 1);
  EXPECT_EQ(n.SzinesCsucsok, 1);
  EXPECT_EQ(n.SimaArnyalas, 1);
  EXPECT_EQ(n.Leiras, "description");
  EXPECT_EQ(n.Eredet, "");
  // No layers are carried over: the layer list is empty and every element is on layer 0.
  EXPECT_EQ(n.AlapFolia, 0);
  EXPECT_TRUE(n.Foliak.empty());
  EXPECT_TRUE(n.CsucsCimkek.empty() && n.ElCimkek.empty() && n.LapCimkek.empty());
  EXPECT_TRUE(n.Transzformaciok.empty());

  ASSERT_EQ(n.Csucsok.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    const tCsucs& v = n.Csucsok[i];
    EXPECT_EQ(PointOf(v), (Vec3{source.Csucsok[i].X, source.Csucsok[i].Y, -source.Csucsok[i].Z}));
    EXPECT_EQ(v.Szin, source.Csucsok[i].Szin);
    // Constant bindings are not copied: each coordinate is unbound, with sign '+'.
    EXPECT_EQ(v.KonstansX, KonstansNincs);
    EXPECT_EQ(v.ElojelZ, '+');
    EXPECT_EQ(v.Folia, 0);
    EXPECT_EQ(v.Cimke, 0);
  }
  ASSERT_EQ(n.Elek.size(), 12u);
  for (std::size_t j = 0; j < 12; ++j) {
    EXPECT_EQ(n.Elek[j].Csucs1, source.Elek[j].Csucs1);
    EXPECT_EQ(n.Elek[j].Csucs2, source.Elek[j].Csucs2);
    EXPECT_EQ(n.Elek[j].Szin, source.Elek[j].Szin);
    EXPECT_EQ(n.Elek[j].Folia, 0);
    EXPECT_EQ(n.Elek[j].Cimke, 0);
  }
  ASSERT_EQ(n.Lapok.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(n.Lapok[k].Csucsok, source.Lapok[k].Csucsok);
    EXPECT_EQ(n.Lapok[k].Szin, source.Lapok[k].Szin);
    EXPECT_EQ(n.Lapok[k].Folia, 0);
    EXPECT_EQ(n.Lapok[k].Cimke, 0);
  }
  // Signs from the mirrored coordinates: the side faces turn the other way on their axes.
  EXPECT_EQ(Signs(n), "-++-+-");
  EXPECT_TRUE(AllFinite(n));
  EXPECT_FLOAT_EQ(n.Lapok[1].NZ, 1);  // the top face's image at z = -1 now faces into the solid
}

// A mirror image keeps every face's vertex order, so its faces run the other
// way round: the enclosed volume changes sign. Turns and moves keep it.
TEST_F(TranszformaciokVegrehajtasaTest, ReflectionsReverseTheFacesTurnsAndMovesDoNot) {
  // The cube's outward faces enclose volume +1.
  ASSERT_DOUBLE_EQ(SignedVolume(st.Alakzatok[0]), 1);
  tTranszformacio turn;
  turn.Tipus = TransformRotate, turn.Parameter = 5, turn.Mertek = 33;
  turn.Pont1 = {0.5f, -1, 2}, turn.Pont2 = {1, 2, 3};
  tTranszformacio plane;
  plane.Tipus = TransformReflect, plane.Parameter = 5;
  plane.Pont1 = {0, 0, 3}, plane.Pont2 = {1, 0, 4}, plane.Pont3 = {0, 1, 3};
  const std::vector<std::pair<std::vector<tTranszformacio>, double>> cases = {
      {{ReflectXY()}, -1}, {{plane}, -1}, {{TranslateX(2), turn}, 1}, {{ReflectXY(), plane}, 1}};
  for (const auto& [steps, volume] : cases) {
    // Restores the cube before each case, since FixingOverwrite moves it.
    SetUp();
    st.Alakzatok[0].Transzformaciok = steps;
    Run(FixingOverwrite);
    EXPECT_NEAR(SignedVolume(st.Alakzatok[0]), volume, 1e-5);
  }
}

TEST_F(TranszformaciokVegrehajtasaTest, BindingSharesTheMirrorPlaneAndPrimesTheLabels) {
  st.Alakzatok[0].Transzformaciok = {ReflectXY()};

  Run(FixingJoin);

  ASSERT_EQ(st.AlakzatSzam, 2);
  const tAlakzat& a = st.Alakzatok[0];
  // Vertices 1..4 lie on z = 0 and map onto themselves, so they are shared. Only the images of
  // 5..8 are added, as 9..12 at z = -1.
  ASSERT_EQ(a.Csucsok.size(), 12u);
  for (std::size_t i = 8; i < 12; ++i) {
    const tCsucs& v = a.Csucsok[i];
    EXPECT_EQ(PointOf(v), (Vec3{a.Csucsok[i - 4].X, a.Csucsok[i - 4].Y, -1}));
    EXPECT_EQ(v.KonstansX, KonstansNincs);
    EXPECT_EQ(v.ElojelY, '+');
    EXPECT_EQ(v.Folia, 0);
    // A new vertex's label number is its own 1-based index, pointing at its primed text appended
    // to CsucsCimkek.
    EXPECT_EQ(v.Cimke, static_cast<std::int32_t>(i + 1));
  }
  EXPECT_EQ(a.Csucsok[0].Folia, 1);  // the source's own elements keep their fields
  EXPECT_EQ(a.CsucsCimkek,
            Strings({"A = A'", "B = B'", "C = C'", "D = D'", "E", "F", "G", "H", "E'", "F'", "G'", "H'"}));

  // The images of the bottom edges are the bottom edges: removed as repeats.
  std::vector<std::pair<int, int>> ends;
  for (const tEl& e : a.Elek) ends.emplace_back(e.Csucs1, e.Csucs2);
  EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5},
                                                     {1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 10}, {10, 11}, {11, 12},
                                                     {12, 9}, {1, 9}, {2, 10}, {3, 11}, {4, 12}}));
  EXPECT_EQ(a.Elek[12].Folia, 0);
  // Edge 13 is (9,10), the image of edge 5 (5,6), and takes its colour.
  EXPECT_EQ(a.Elek[12].Szin, a.Elek[4].Szin);
  EXPECT_EQ(a.Elek[0].Cimke, 1);
  // All twelve primed edge labels are appended, even for dropped images, so the image of "e"
  // points at entry 12 + 5 = 17.
  EXPECT_EQ(a.Elek[12].Cimke, 17);
  EXPECT_EQ(a.ElCimkek, Strings({"a = a'", "b = b'", "c = c'", "d = d'", "e", "f", "g", "h", "i", "j", "k", "l", "a'",
                                 "b'", "c'", "d'", "e'", "f'", "g'", "h'", "i'", "j'", "k'", "l'"}));

  std::vector<std::vector<std::int32_t>> faces;
  for (const tLap& l : a.Lapok) faces.push_back(l.Csucsok);
  EXPECT_EQ(faces, (std::vector<std::vector<std::int32_t>>{{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {3, 4, 8, 7},
                                                           {1, 5, 8, 4}, {2, 3, 7, 6}, {9, 10, 11, 12},
                                                           {1, 2, 10, 9}, {3, 4, 12, 11}, {1, 9, 12, 4},
                                                           {2, 3, 11, 10}}));
  EXPECT_EQ(a.Lapok[6].Szin, a.Lapok[1].Szin);
  EXPECT_EQ(a.Lapok[6].Folia, 0);
  // Face 7 is the top face's image, labelled "Q'" at entry 6 + 2 = 8. The bottom face maps onto
  // its own list and is dropped, its label joined as "P = P'".
  EXPECT_EQ(a.Lapok[6].Cimke, 8);
  EXPECT_EQ(a.LapCimkek, Strings({"P = P'", "Q", "R", "S", "T", "U", "P'", "Q'", "R'", "S'", "T'", "U'"}));
  // The source's faces get new signs too, instead of the fixture's '+'.
  EXPECT_EQ(Signs(a), "-+-+-+" "++-+-");
  EXPECT_TRUE(AllFinite(a));
}

TEST_F(TranszformaciokVegrehajtasaTest, ASharedVertexJoinsTheLabelOfTheVertexMappedOntoIt) {
  // Mirroring in the plane x = 0.5 swaps the cube's vertices in pairs.
  tTranszformacio mirror;
  // Parameter 2 mirrors in x = 0. Between the two moves this is x = 0.5, mapping (0,0,0) onto
  // (1,0,0) and so on.
  mirror.Tipus = TransformReflect, mirror.Parameter = 2;
  st.Alakzatok[0].Transzformaciok = {TranslateX(-0.5f), mirror, TranslateX(0.5f)};

  Run(FixingJoin);

  const tAlakzat& a = st.Alakzatok[0];
  // Every image vertex lands on a source vertex, so nothing is added and every image edge and face
  // repeats.
  EXPECT_EQ(a.Csucsok.size(), 8u);
  EXPECT_EQ(a.Elek.size(), 12u);
  EXPECT_EQ(a.Lapok.size(), 6u);
  EXPECT_EQ(a.CsucsCimkek, Strings({"A = B'", "B = A'", "C = D'", "D = C'", "E = F'", "F = E'", "G = H'", "H = G'"}));
  // Primed face labels are appended even though every image face was dropped. Left and right swap,
  // so "T" joins "U'".
  EXPECT_EQ(a.LapCimkek, Strings({"P = P'", "Q = Q'", "R = R'", "S = S'", "T = U'", "U = T'", "P'", "Q'", "R'",
                                  "S'", "T'", "U'"}));
}

TEST_F(TranszformaciokVegrehajtasaTest, BindingWithoutTheLabelSwitchAddsNoLabels) {
  st.Alakzatok[0].Transzformaciok = {ReflectXY()};
  const tAlakzat source = st.Alakzatok[0];

  Run(FixingJoin, false);

  const tAlakzat& a = st.Alakzatok[0];
  EXPECT_EQ(a.CsucsCimkek, source.CsucsCimkek);
  EXPECT_EQ(a.ElCimkek, source.ElCimkek);
  EXPECT_EQ(a.LapCimkek, source.LapCimkek);
  // Images are still added, but with label 0.
  EXPECT_EQ(a.Csucsok[8].Cimke, 0);
  EXPECT_EQ(a.Elek[12].Cimke, 0);
  EXPECT_EQ(a.Lapok[6].Cimke, 0);
  EXPECT_EQ(a.Csucsok.size(), 12u);
}

TEST_F(TranszformaciokVegrehajtasaTest, OverwriteMovesTheVerticesOnly) {
  // A constant binding on X, to see that overwriting keeps it.
  st.Alakzatok[0].Csucsok[4].KonstansX = 0;
  st.Alakzatok[0].Csucsok[4].ElojelX = '-';
  st.Alakzatok[0].Transzformaciok = {ReflectXY()};
  const tAlakzat source = st.Alakzatok[0];
  const std::uint64_t stamp = st.Alakzatok[0].Stamp.Value();

  Run(FixingOverwrite);

  ASSERT_EQ(st.AlakzatSzam, 2);
  const tAlakzat& a = st.Alakzatok[0];
  EXPECT_NE(a.Stamp.Value(), stamp) << "moved in place, drawn afresh";
  ASSERT_EQ(a.Csucsok.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(PointOf(a.Csucsok[i]), (Vec3{source.Csucsok[i].X, source.Csucsok[i].Y, -source.Csucsok[i].Z}));
    EXPECT_EQ(a.Csucsok[i].Cimke, source.Csucsok[i].Cimke);
    // Labels and layers stay; only coordinates change.
    EXPECT_EQ(a.Csucsok[i].Folia, 1);
  }
  EXPECT_EQ(a.Csucsok[4].KonstansX, 0);
  EXPECT_EQ(a.Csucsok[4].ElojelX, '-');
  EXPECT_EQ(a.Elek.size(), 12u);
  EXPECT_EQ(a.Lapok.size(), 6u);
  EXPECT_EQ(a.CsucsCimkek, source.CsucsCimkek);
  EXPECT_FLOAT_EQ(a.Lapok[1].NZ, 1);
}

TEST_F(TranszformaciokVegrehajtasaTest, EverySolidLosesRepeatsEvenWithoutSteps) {
  tAlakzat& other = st.Alakzatok[1];
  for (int i = 0; i < 3; ++i) other.Csucsok.push_back(Vertex(static_cast<float>(i), static_cast<float>(i * i), 0));
  other.Elek = {Edge(1, 2), Edge(2, 1)};
  other.Lapok = {Face({1, 2, 3}), Face({2, 3, 1}), Face({3, 2, 1})};
  // Mode 0 removes the repeats of the source, not of the new solid.
  st.Alakzatok[0].Elek.push_back(Edge(2, 1));
  st.Alakzatok[0].Transzformaciok = {TranslateX(1)};

  Run(FixingNewSolid);

  // The source loses its added reversed edge, back to 12.
  EXPECT_EQ(st.Alakzatok[0].Elek.size(), 12u);
  EXPECT_EQ(st.Alakzatok[0].ElCimkek[0], "a");  // the repeat had no label
  // Solid 1 has no steps, yet it loses its reversed edge and two repeated faces.
  EXPECT_EQ(st.Alakzatok[1].Elek.size(), 1u);
  EXPECT_EQ(st.Alakzatok[1].Lapok.size(), 1u);
  EXPECT_EQ(st.Alakzatok[2].Elek.size(), 13u);
}

TEST_F(TranszformaciokVegrehajtasaTest, SolidsAddedDuringTheRunAreNotVisited) {
  st.Alakzatok[0].Transzformaciok = {TranslateX(1)};
  st.Alakzatok[1] = UnitCube();
  st.Alakzatok[1].Nev = "Second";
  st.Alakzatok[1].Transzformaciok = {ReflectXY(), TranslateX(2)};

  Run(FixingNewSolid);

  // One appended solid per source: the appended copies are not transformed again.
  ASSERT_EQ(st.AlakzatSzam, 4);
  EXPECT_EQ(st.Alakzatok[2].Nev, "Transformated Cube");
  EXPECT_EQ(st.Alakzatok[3].Nev, "Transformated Second");
  EXPECT_EQ(PointOf(st.Alakzatok[2].Csucsok[6]), (Vec3{2, 1, 1}));
  // (1,1,1) mirrored to (1,1,-1), then moved to (3,1,-1).
  EXPECT_EQ(PointOf(st.Alakzatok[3].Csucsok[6]), (Vec3{3, 1, -1}));
  // One pass over each solid there was at the start: after its copy and after its steps.
  EXPECT_EQ(host.CountCalls("ProcessMessages"), 4);
}

TEST_F(TranszformaciokVegrehajtasaTest, NoStepsNoFixing) {
  const ProjectState before = st;
  Run(FixingNewSolid);
  EXPECT_EQ(st.AlakzatSzam, 2);
  EXPECT_EQ(st.Alakzatok[0].Csucsok.size(), before.Alakzatok[0].Csucsok.size());
  EXPECT_EQ(PointOf(st.Alakzatok[0].Csucsok[6]), PointOf(before.Alakzatok[0].Csucsok[6]));
}

TEST_F(TranszformaciokVegrehajtasaTest, AStepWithoutAPlaneLeavesNoUndefinedCoordinates) {
  tTranszformacio collinear;
  collinear.Tipus = TransformReflect, collinear.Parameter = 5;
  // Three collinear points give no plane. Vertex 7 ending at (2,1,1) shows only the move acted.
  collinear.Pont1 = {0, 0, 0}, collinear.Pont2 = {1, 1, 1}, collinear.Pont3 = {3, 3, 3};
  st.Alakzatok[0].Transzformaciok = {collinear, TranslateX(1)};

  Run(FixingOverwrite);

  EXPECT_TRUE(AllFinite(st.Alakzatok[0]));
  EXPECT_EQ(PointOf(st.Alakzatok[0].Csucsok[6]), (Vec3{2, 1, 1}));
}

TEST_F(TranszformaciokVegrehajtasaTest, BindingLetsWindowEventsThroughEveryHundredVertices) {
  tAlakzat big;
  for (int i = 0; i < 250; ++i) big.Csucsok.push_back(Vertex(static_cast<float>(i), 0, 0));
  for (int i = 1; i < 250; ++i) big.Elek.push_back(Edge(i, i + 1));
  big.Transzformaciok = {TranslateX(0.5f)};
  st = ProjectOf({big});

  Run(FixingJoin);

  // 2 for the solid, 3 for its 250 vertices, 3 for its 249 edges.
  EXPECT_EQ(host.CountCalls("ProcessMessages"), 8);
  // A shift of 0.5 lands no image on a whole x, so all 250 vertex and 249 edge images are new.
  EXPECT_EQ(st.Alakzatok[0].Csucsok.size(), 500u);
  EXPECT_EQ(st.Alakzatok[0].Elek.size(), 498u);
}

TEST_F(TranszformaciokVegrehajtasaTest, RefillsTheViewsAndRepaintsLast) {
  st.Alakzatok[0].Transzformaciok = {ReflectXY()};
  Run(FixingJoin);
  // Each is one more than the joined solid's 12 vertices, 20 edges and 11 faces.
  EXPECT_EQ(host.Table("sg_Csucsok").RowCount(), 13);
  EXPECT_EQ(host.Table("sg_Elek").RowCount(), 21);
  EXPECT_EQ(host.Table("sg_Lapok").RowCount(), 12);
  ASSERT_FALSE(host.Calls.empty());
  EXPECT_EQ(host.Calls.back(), "Repaint");
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(TranszformaciokVegrehajtasaTest, ReadsTheFixingModeAndLabelSwitchFromTheDialog) {
  st.Alakzatok[0].Transzformaciok = {ReflectXY()};
  host.SetItemIndex(FixingModeCombo, FixingJoin);
  host.SetChecked(PrimingCheckBox, false);

  // This overload reads the mode from FixingModeCombo's item index and the label switch from
  // PrimingCheckBox.
  TranszformaciokVegrehajtasa(st, host);

  EXPECT_EQ(st.AlakzatSzam, 2);
  EXPECT_EQ(st.Alakzatok[0].Csucsok.size(), 12u);
  EXPECT_EQ(st.Alakzatok[0].Csucsok[8].Cimke, 0);
}

// --- The constants question ------------------------------------------------------

class ConstantQuestionTest : public TranszformaciokVegrehajtasaTest, public testing::WithParamInterface<int> {
 protected:
  // Constants A = 1 and B = 2; the cube's vertex 7 (1, 1, 1) bound to A in all three coordinates.
  void SetUp() override {
    TranszformaciokVegrehajtasaTest::SetUp();
    // Letter i of KonstansBetuk pairs with value i of KonstansErtekek; a binding stores the index,
    // so 0 is A.
    st.KonstansBetuk = {'A', 'B'};
    st.KonstansErtekek = {1.0f, 2.0f};
    st.KonstansBetuHalmaz.set('A');
    st.KonstansBetuHalmaz.set('B');
    tCsucs& v = st.Alakzatok[0].Csucsok[6];
    // Index 0 is A = 1, equal to all three coordinates of vertex 7.
    v.KonstansX = v.KonstansY = v.KonstansZ = 0;
    st.Alakzatok[0].Transzformaciok = {TranslateX(1)};
  }

  static std::string Binding(const tCsucs& v) {
    auto one = [](std::uint8_t k, char sign) {
      // "d" marks an unbound coordinate; otherwise sign and letter, e.g. '+' with index 1 gives
      // "+B".
      return k == KonstansNincs ? std::string("d") : std::string(1, sign) + static_cast<char>('A' + k);
    };
    return one(v.KonstansX, v.ElojelX) + one(v.KonstansY, v.ElojelY) + one(v.KonstansZ, v.ElojelZ);
  }
};

TEST_P(ConstantQuestionTest, AskedOnceAndTheAnswerDecidesTheNewBindings) {
  host.Answers = {GetParam()};

  Run(FixingOverwrite);

  // One question for the whole run, however many coordinates changed.
  ASSERT_EQ(host.Messages.size(), 1u);
  const FakeHost::Message& m = host.Messages[0];
  EXPECT_EQ(m.Text,
            "The values of the transformed coordinates arethe same as the values of the constants.\r\r"
            "Would you like to refresh the reference of the constans?");
  EXPECT_EQ(m.Caption, "Referesh Constant Reference");
  EXPECT_EQ(m.Type, MsgDlgType::Confirmation);
  EXPECT_EQ(m.Buttons, static_cast<MsgDlgButtons>(mbYes | mbNo));
  EXPECT_EQ(m.Captions, Strings({"&Igen", "&Nem"}));

  const tAlakzat& a = st.Alakzatok[0];
  // Vertex 7 moves from (1,1,1) to (2,1,1) whatever the answer.
  EXPECT_EQ(PointOf(a.Csucsok[6]), (Vec3{2, 1, 1}));
  if (GetParam() == mrYes) {
    // Released, then every coordinate equal to a constant bound to it.
    EXPECT_EQ(Binding(a.Csucsok[6]), "+B+A+A");
    EXPECT_EQ(Binding(a.Csucsok[0]), "+Add");  // (1, 0, 0)
    EXPECT_EQ(Binding(a.Csucsok[1]), "+Bdd");  // (2, 0, 0)
  } else {
    // X no longer holds A: all three coordinates become plain numbers.
    EXPECT_EQ(Binding(a.Csucsok[6]), "ddd");
    EXPECT_EQ(Binding(a.Csucsok[0]), "ddd");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ConstantQuestionTest, testing::Values(mrYes, mrNo));

TEST_F(ConstantQuestionTest, TheNewSolidIsRefreshedToo) {
  // In FixingNewSolid only the moved copy is checked against the constants.
  host.Answers = {mrNo};
  Run(FixingNewSolid);
  EXPECT_EQ(Binding(st.Alakzatok[0].Csucsok[6]), "+A+A+A");  // the source still holds its values
  EXPECT_EQ(Binding(st.Alakzatok[2].Csucsok[6]), "ddd");
}

TEST_F(ConstantQuestionTest, AMirrorImageBindsToTheNegatedConstant) {
  tTranszformacio mirror;
  mirror.Tipus = TransformReflect, mirror.Parameter = 2;
  // Mirroring in x = 0 sends vertex 7 to (-1,1,1).
  st.Alakzatok[0].Transzformaciok = {mirror};
  host.Answers = {mrYes};
  Run(FixingOverwrite);
  EXPECT_EQ(Binding(st.Alakzatok[0].Csucsok[6]), "-A+A+A");  // (-1, 1, 1)
}

TEST_F(TranszformaciokVegrehajtasaTest, NoConstantsNoQuestion) {
  st.Alakzatok[0].Transzformaciok = {ReflectXY()};
  Run(FixingNewSolid);
  EXPECT_TRUE(host.Messages.empty());
}

}  // namespace
