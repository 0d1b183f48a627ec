/*
 * Tests the scene drawing by running whole frames through the DrawingTest fixture and checking the
 * recorded OpenGL calls. Each test builds solids from TriangleSolid, passes them in with Solids,
 * and sets fields on `state` (the model and editing state) and `in` (the values read from the
 * controls). It then calls Frame() and inspects the result through ArgsOf over the call log,
 * CornersOf over gl.Corners, gl.Texts, and the capability cache `states`. IsDraw and Primitives
 * reduce a frame to the primitive mode of each draw call, so tests can compare what was drawn
 * without caring which call drew it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/main/drawing/DrawingTestSupport.h"

namespace {

using ::testing::ElementsAre;

// Immediate-mode glBegin counts as a draw alongside the two array calls, so both drawing paths
// show up; for all three, the first argument is the primitive mode.
bool IsDraw(const TGLCall& call) {
  return call.Name == "glBegin" || call.Name == "glDrawArrays" || call.Name == "glDrawElements";
}

// The primitives of each Begin and draw call of a frame.
std::vector<double> Primitives(const std::vector<TGLCall>& calls) {
  std::vector<double> modes;
  for (const TGLCall& call : calls)
    if (IsDraw(call)) modes.push_back(call.Args[0]);
  return modes;
}

// Builds a three-number vector in the same form that ArgsOf and CornersOf yield, so it compares
// directly with ElementsAre and EXPECT_EQ.
std::vector<double> Xyz(double x, double y, double z) { return {x, y, z}; }

// The table shows that the outline test is made before the convex test: a convex face that is also
// non-planar or highlighted becomes a GL_LINE_LOOP. A self-intersecting face is outlined too, a
// concave face is drawn from its stored triangles, and a concave face with no triangles draws
// nothing.
TEST_F(DrawingTest, AFaceIsDrawnByItsFlagsTheOutlineTestComingBeforeConvex) {
  struct Case {
    const char* name;
    std::uint8_t convex, selfIntersecting, highlighted, nonPlanar;
    bool triangles;
    std::vector<double> primitives;
  };
  const Case cases[] = {
      {"convex", 1, 0, 0, 0, false, {GL_TRIANGLES}},
      {"convex and non-planar", 1, 0, 0, 1, false, {GL_LINE_LOOP}},
      {"convex and highlighted", 1, 0, 1, 0, false, {GL_LINE_LOOP}},
      {"self-intersecting", 0, 1, 0, 0, false, {GL_LINE_LOOP}},
      {"concave with triangles", 0, 0, 0, 0, true, {GL_TRIANGLES}},
      {"concave without triangles", 0, 0, 0, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tAlakzat a = TriangleSolid();
    // Vertices and edges are hidden so that Primitives sees only the face's own draw calls.
    a.CsucsokMutat = a.ElekMutat = 0;
    a.LapCimkeMutat = 1;
    tLap& face = a.Lapok[0];
    face.Konvex = c.convex, face.Onmetszo = c.selfIntersecting, face.Kiemelt = c.highlighted, face.NemSik = c.nonPlanar;
    // The corners 1, 2 and 3 are followed by the three numbers the test later expects as the
    // normal at each corner, (0, 0, -1).
    if (c.triangles) face.Haromszogek = {{1, 2, 3, 0, 0, -1}};
    Solids({a});
    // A light is switched on because faces carry normals only while one is lit, and the normal
    // checks below need them.
    state.Feny1.Be = 1;
    in.SolidEdgeWidth = 3.5f;
    const auto& calls = Frame();
    EXPECT_EQ(Primitives(calls), c.primitives);
    // The label stays whatever is drawn.
    EXPECT_THAT(gl.Texts, ElementsAre("1"));
    // The edge width only matters when the face is drawn as an outline, so it is checked only for
    // the line-loop cases.
    if (c.primitives == std::vector<double>{GL_LINE_LOOP}) {
      EXPECT_THAT(ArgsOf(calls, "glLineWidth"), ElementsAre(std::vector<double>{3.5}));
    }
    if (c.triangles) {
      EXPECT_THAT(CornersOf(gl.Corners, GL_TRIANGLES, &DrawnCorner::Normal),
                  ElementsAre(Xyz(0, 0, -1), Xyz(0, 0, -1), Xyz(0, 0, -1)));
    }
    if (c.convex && c.primitives == std::vector<double>{GL_TRIANGLES}) {
      // Cut as OpenGL cuts a polygon: (2, 3, 1), each corner with the face
      // normal.
      EXPECT_THAT(CornersOf(gl.Corners, GL_TRIANGLES), ElementsAre(Xyz(0, 1, 0), Xyz(0, 0, 1), Xyz(1, 0, 0)));
      EXPECT_THAT(CornersOf(gl.Corners, GL_TRIANGLES, &DrawnCorner::Normal),
                  ElementsAre(Xyz(0, 0, 1), Xyz(0, 0, 1), Xyz(0, 0, 1)));
    }
  }
}

// With only vertices shown, all three points go out in a single glDrawArrays(GL_POINTS, 0, 3)
// call.
TEST_F(DrawingTest, ElementsGoOutInOneDrawCallPerRunAndALabelRightAfterItsElement) {
  tAlakzat a = TriangleSolid();
  a.ElekMutat = a.LapokMutat = 0;
  Solids({a});
  EXPECT_THAT(ArgsOf(Frame(), "glDrawArrays"), ElementsAre(std::vector<double>{GL_POINTS, 0, 3}));
  EXPECT_TRUE(gl.ArraysOn().empty()) << "no array is left on after the frame";

  // Once vertex labels are on, each label breaks the run: every point is drawn by itself, with a
  // count of 1, and is followed at once by its glCallLists label.
  state.Alakzatok[0].CsucsCimkeMutat = 1;
  std::vector<std::string> order;
  for (const TGLCall& call : Frame()) {
    if (call.Name == "glDrawArrays") order.push_back("points " + std::to_string(static_cast<int>(call.Args[2])));
    if (call.Name == "glCallLists") order.push_back("label");
  }
  EXPECT_THAT(order, ElementsAre("points 1", "label", "points 1", "label", "points 1", "label"));
  EXPECT_TRUE(gl.ArraysOn().empty());
}

// A run of points longer than the arrays hold is split into chunks of at most 512, with the chunks
// kept in vertex order. A highlighted face in the middle of the face list breaks the face run in
// two.
TEST_F(DrawingTest, RunsBreakAtOutlinesAndLongRunsComeInChunksInTheirOrder) {
  tAlakzat a = TriangleSolid();
  a.ElekMutat = 0;
  // 10,000 vertices give 19 chunks of 512 (9,728 points) plus one chunk of 272, which is the 20
  // GL_POINTS draws expected below.
  a.Csucsok.resize(10'000, a.Csucsok[2]);
  // Each vertex's X is set to its index, so the drawn order can be checked point by point.
  for (std::size_t j = 0; j < a.Csucsok.size(); ++j) a.Csucsok[j].X = static_cast<float>(j);
  tLap outline = a.Lapok[0];
  outline.Kiemelt = 1;
  a.Lapok = {a.Lapok[0], outline, a.Lapok[0], a.Lapok[0]};
  Solids({a});
  const auto& calls = Frame();
  const auto modes = Primitives(calls);
  EXPECT_EQ(std::count(modes.begin(), modes.end(), GL_POINTS), 20) << "19 of 512 points and 272";
  for (const auto& args : ArgsOf(calls, "glDrawArrays")) {
    EXPECT_LE(args[2], 512);
  }
  const auto points = CornersOf(gl.Corners, GL_POINTS);
  ASSERT_EQ(points.size(), 10'000u);
  for (std::size_t j = 0; j < points.size(); ++j) {
    EXPECT_EQ(points[j][0], static_cast<double>(j));
  }
  // The outline is drawn between the first face and the last two, which
  // share one call.
  std::vector<double> faces;
  for (double mode : modes)
    if (mode != GL_POINTS) faces.push_back(mode);
  EXPECT_THAT(faces, ElementsAre(GL_TRIANGLES, GL_LINE_LOOP, GL_TRIANGLES));
  // Three filled faces of three corners each give 9 triangle corners; the outline adds none to
  // GL_TRIANGLES.
  EXPECT_EQ(CornersOf(gl.Corners, GL_TRIANGLES).size(), 9u);
}

TEST_F(DrawingTest, AFaceOfMoreCornersThanTheArraysHoldIsCutWholeAfterWhatIsPending) {
  // A triangle, a convex face of 3000 corners and a triangle: the arrays
  // grow for the big face, which shares the first call with the triangle
  // before it; the chunk is full after it.
  constexpr int kCorners = 3000;
  tAlakzat a = TriangleSolid();
  a.CsucsokMutat = a.ElekMutat = 0;
  tLap big = a.Lapok[0];
  big.Csucsok.clear();
  for (int k = 0; k < kCorners; ++k) {
    tCsucs c = a.Csucsok[0];
    c.X = static_cast<float>(k);
    a.Csucsok.push_back(c);
    // Face corner numbers are 1-based: the size after the push is the index of the vertex just
    // added.
    big.Csucsok.push_back(static_cast<std::int32_t>(a.Csucsok.size()));
  }
  a.Lapok = {a.Lapok[0], big, a.Lapok[0]};
  Solids({a});
  const auto calls = ArgsOf(Frame(), "glDrawElements");
  ASSERT_EQ(calls.size(), 2u);
  // The first call holds the leading triangle plus the big face's fan: 3 + 3 × 2998 = 8997
  // indices.
  EXPECT_EQ(calls[0][1], 3 + 3 * (kCorners - 2));
  EXPECT_EQ(calls[1][1], 3);
  const auto corners = CornersOf(gl.Corners, GL_TRIANGLES);
  ASSERT_EQ(corners.size(), 3u * kCorners);
  // The big face's triangles (k + 1, k + 2, 0) over its own corners.
  for (int k = 0; k + 2 < kCorners; ++k) {
    const std::size_t at = 3 + 3 * static_cast<std::size_t>(k);
    // For example, k = 0 gives the corners at 3, 4 and 5 with X values 1, 2 and 0.
    EXPECT_EQ(corners[at][0], k + 1);
    EXPECT_EQ(corners[at + 1][0], k + 2);
    EXPECT_EQ(corners[at + 2][0], 0);
  }
  // TriangleSolid's first vertex is (1, 0, 0).
  EXPECT_EQ(corners.back(), Xyz(1, 0, 0)) << "the last triangle's last corner, its first vertex";
}

// Each solid gets point size i + 1, so the glPointSize arguments tell which solids were drawn and
// in what order.
TEST_F(DrawingTest, SolidsAreShownByTheirFlagTheCurrentSolidOrTheDualDialog) {
  struct Case {
    const char* name;
    bool currentOnly, dualOpen;
    int solidCount;  // AlakzatSzam; four solids in the array
    int current, dualSource, countBeforePreview;
    std::vector<double> drawn;  // point sizes: solid i has i + 1
  };
  const Case cases[] = {
      {"by the visible flag (solid 2 hidden)", false, false, 4, 0, -1, 0, {1, 2, 4}},
      {"only up to the solid count", false, false, 2, 0, -1, 0, {1, 2}},
      {"only the current one, hidden or not", true, false, 4, 2, -1, 0, {3}},
      {"dual open, no preview yet", true, true, 3, 0, 1, 3, {2}},
      {"dual open, its preview last", true, true, 4, 0, 1, 3, {2, 4}},
      {"dual open, not only the current one", false, true, 4, 0, 1, 3, {1, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<tAlakzat> solids(4, TriangleSolid());
    for (int i = 0; i < 4; ++i) {
      solids[static_cast<std::size_t>(i)].CsucsMeretAlak = static_cast<float>(i + 1);
      solids[static_cast<std::size_t>(i)].ElekMutat = solids[static_cast<std::size_t>(i)].LapokMutat = 0;
      // A single vertex per solid keeps one point pass per solid.
      solids[static_cast<std::size_t>(i)].Csucsok.resize(1);
    }
    // Solid 2 (point size 3) is hidden, so it is drawn only in the "only the current one" case,
    // where the visible flag is ignored.
    solids[2].Lathato = 0;
    Solids(solids);
    // For example, in "dual open, its preview last", four solids against countBeforePreview 3 mean
    // solid 3 is the preview: the source solid 1 (size 2) is drawn, then solid 3 (size 4).
    state.AlakzatSzam = c.solidCount;
    state.AktAlakzat = c.current;
    state.DualisNyitva = c.dualOpen;
    in.ShowOnlyCurrentSolid = c.currentOnly;
    in.DualisForras = c.dualSource;
    in.DualisEredetiSzam = c.countBeforePreview;
    std::vector<double> drawn;
    for (const auto& args : ArgsOf(Frame(), "glPointSize")) drawn.push_back(args[0]);
    EXPECT_EQ(drawn, c.drawn);
  }
}

TEST_F(DrawingTest, ModelColoursAreTimes0004AxisColoursOver255AndAutomaticIsBlack) {
  tAlakzat a = TriangleSolid();
  a.Csucsok.resize(1);
  a.Elek.clear();
  a.Lapok.clear();
  // The low byte is red, so 255 × 0.004 gives the 1.02 expected below for red.
  a.AlapCsucsSzin = 0x000000FF;
  Solids({a});
  state.KoordTengelyMutat = true;
  // Axis colours are divided by 255, so 0x0000FF gives (1, 0, 0), while clDefault (automatic)
  // gives black.
  in.AxisColors = {0x0000FF, clDefault, 0x00FF00, 0, 0xFF0000, 0};
  const auto& calls = Frame();
  const auto colours = ArgsOf(calls, "glColor3f");
  // The six half-axes first, then the solid's default vertex colour before
  // the pass; its point carries it in the colour array.
  ASSERT_EQ(colours.size(), 7u);
  EXPECT_EQ(colours[0], Xyz(1, 0, 0));
  EXPECT_EQ(colours[1], Xyz(0, 0, 0));
  EXPECT_EQ(colours[2], Xyz(0, 1, 0));
  EXPECT_EQ(colours[4], Xyz(0, 0, 1));
  EXPECT_FLOAT_EQ(static_cast<float>(colours[6][0]), 1.02f);
  const auto point = CornersOf(gl.Corners, GL_POINTS, &DrawnCorner::Color);
  ASSERT_EQ(point.size(), 1u);
  EXPECT_EQ(point[0], colours[6]);
  // The green component stays 0 because only the low byte of the vertex colour is set.
  EXPECT_EQ(point[0][1], 0);
}

TEST_F(DrawingTest, AxesReachTheDepthOfViewDashedWith0xCCCCAndPreviewsWith0x0FFF) {
  Solids({TriangleSolid()});
  state.KoordTengelyMutat = true;
  in.DashedAxes = true;
  in.DepthOfView = 250;
  in.ShowAxisLetters = true;
  state.SegedElMutat = true;
  state.UjElCsucs1 = 1;
  state.UjElCsucs2 = 3;
  state.SegedLapMutat = true;
  state.UjLapCsucsok = {1, 2, 9};  // 9 is past the vertex list
  const auto& calls = Frame();
  EXPECT_THAT(
      ArgsOf(calls, "glLineStipple"),
      ElementsAre(std::vector<double>{1, 0xCCCC}, std::vector<double>{1, 0x0FFF}, std::vector<double>{1, 0x0FFF}));
  const auto vertices = ArgsOf(calls, "glVertex3f");
  // Each of the six half-axes is two vertices, from the origin out to the depth of view. Vertex 1
  // ends the +X half-axis and vertex 11 ends the last, the -Z one.
  EXPECT_EQ(vertices[1], Xyz(250, 0, 0));
  EXPECT_EQ(vertices[11], Xyz(0, 0, -250));
  // The letters at 4 × the largest coordinate (1 here).
  const auto raster = ArgsOf(calls, "glRasterPos3f");
  ASSERT_GE(raster.size(), 3u);
  EXPECT_EQ(raster[0], Xyz(4, 0, 0));
  EXPECT_EQ(gl.Texts[0], "X ");
  // The edge preview from vertex 1 to 3; the face preview through 1 and 2.
  const std::vector<std::vector<double>> last(vertices.end() - 4, vertices.end());
  // TriangleSolid's vertices are 1 = (1, 0, 0), 2 = (0, 1, 0) and 3 = (0, 0, 1). Corner 9 is
  // skipped, leaving the face preview only two vertices.
  EXPECT_THAT(last, ElementsAre(Xyz(1, 0, 0), Xyz(0, 0, 1), Xyz(1, 0, 0), Xyz(0, 1, 0)));
  // Stippling ends with the previews.
  EXPECT_FALSE(states.IsEnabled(TGLState::stLineStipple));
}

// With no solids, only the helper elements are drawn. Alpha testing and blending are on for the
// smoothed point and off again before the line preview.
TEST_F(DrawingTest, TheEnteredVertexIsAPointOfTheGuideSizeSmoothedOnlyWhilePointsAre) {
  Solids({});
  state.SegedCsucsMutat = true;
  state.SegedCsucsMeret = 9;
  // 0xFF in the second byte is green: 255 × 0.004 = 1.02. As a float widened to double, that
  // becomes the 1.0199999809265137 checked below.
  state.SegedCsucsSzin = 0x0000FF00;
  state.UjCsucs.X = 1, state.UjCsucs.Y = 2, state.UjCsucs.Z = 3;
  state.SegedElMutat = true;
  in.SmoothPoints = true;
  std::vector<std::string> sequence;
  for (const TGLCall& call : Frame()) {
    if ((call.Name == "glEnable" || call.Name == "glDisable") &&
        (call.Args[0] == GL_ALPHA_TEST || call.Args[0] == GL_BLEND))
      sequence.push_back(call.Name + (call.Args[0] == GL_BLEND ? " blend" : " alpha"));
    if (call.Name == "glBegin") sequence.push_back(call.Args[0] == GL_POINTS ? "point" : "line");
  }
  // On for the smoothing set-up and the point; off for the line preview.
  EXPECT_THAT(sequence, ElementsAre("glEnable alpha", "glEnable blend", "point", "glDisable alpha", "glDisable blend",
                                    "line"));
  const auto& calls = gl.Log();
  EXPECT_THAT(ArgsOf(calls, "glPointSize"), ElementsAre(std::vector<double>{9}));
  EXPECT_THAT(ArgsOf(calls, "glVertex3f"), ElementsAre(Xyz(1, 2, 3)));  // no edge: no vertices given
  EXPECT_EQ(ArgsOf(calls, "glColor3f").front(), Xyz(0, 1.0199999809265137, 0));
}

// Vertex 2 of the current solid is being modified, so its point is skipped, and its edges and
// faces use UjCsucs (9, 8, 7) instead. The second solid keeps its stored coordinates.
TEST_F(DrawingTest, TheVertexBeingModifiedIsLeftOutAndItsEdgesAndFacesFollowTheEditedCoordinates) {
  Solids({TriangleSolid(), TriangleSolid()});
  state.SzerkCsucs = 2;
  state.UjCsucs.X = 9, state.UjCsucs.Y = 8, state.UjCsucs.Z = 7;
  state.AlakzatSzam = 2;
  Frame();
  // Current solid: points 1 and 3, edges 1-2, 2-3, 3-1 with 2 live, the
  // face 1, 2, 3 (cut from its second corner) with 2 live; the second
  // solid is drawn as stored.
  EXPECT_THAT(CornersOf(gl.Corners, GL_POINTS),
              ElementsAre(Xyz(1, 0, 0), Xyz(0, 0, 1), Xyz(1, 0, 0), Xyz(0, 1, 0), Xyz(0, 0, 1)));
  const auto lines = CornersOf(gl.Corners, GL_LINES);
  // Each solid's three edges give six line corners; the first six belong to the current solid.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 6),
              ElementsAre(Xyz(1, 0, 0), Xyz(9, 8, 7), Xyz(9, 8, 7), Xyz(0, 0, 1), Xyz(0, 0, 1), Xyz(1, 0, 0)));
  // Corner 7 is the second solid's vertex 2 as stored.
  EXPECT_EQ(lines[7], Xyz(0, 1, 0));
  EXPECT_THAT(CornersOf(gl.Corners, GL_TRIANGLES), ElementsAre(Xyz(9, 8, 7), Xyz(0, 0, 1), Xyz(1, 0, 0), Xyz(0, 1, 0),
                                                               Xyz(0, 0, 1), Xyz(1, 0, 0)));
}

// Vertices bound to the constant being edited take its typed value, with their sign applied, in
// place of the stored coordinate. While a constant is being edited, no labels are drawn.
TEST_F(DrawingTest, ATypedConstantMovesEveryBoundCoordinateAndHidesTheLabels) {
  tAlakzat a = TriangleSolid();
  a.CsucsCimkeMutat = a.ElCimkeMutat = a.LapCimkeMutat = 1;
  // KonstansY holds an index into KonstansBetuk: 0 is 'A' and 1 is 'B'.
  a.Csucsok[0].KonstansY = 0;  // +A
  a.Csucsok[1].KonstansY = 0;
  a.Csucsok[1].ElojelY = '-';  // -A
  a.Csucsok[2].KonstansZ = 1;  // +B
  Solids({a});
  state.KonstansBetuk = {'A', 'B'};
  state.KonstansErtekek = {0, 1};
  state.KonstansSzerkesztes = true;
  in.EditedConstantLetter = "A";
  in.EditedConstantValueValid = true;
  in.EditedConstantValue = 2;
  const auto& calls = Frame();
  // With A typed as 2, vertex 1 gets Y = 2 and vertex 2 gets Y = -2. Vertex 3 is bound to B, which
  // is not being edited, so it keeps its stored Z of 1.
  EXPECT_THAT(CornersOf(gl.Corners, GL_POINTS), ElementsAre(Xyz(1, 2, 0), Xyz(0, -2, 0), Xyz(0, 0, 1)));
  EXPECT_TRUE(ArgsOf(calls, "glRasterPos3f").empty());
  EXPECT_TRUE(gl.Texts.empty());

  // A value still being typed keeps the stored coordinates.
  in.EditedConstantValueValid = false;
  Frame();
  EXPECT_EQ(CornersOf(gl.Corners, GL_POINTS)[0], Xyz(1, 0, 0));
}

// Vertex labels are taken from CsucsCimkek by 1-based number, and numbers past the list are
// skipped, so only two vertex labels are drawn. Control bytes print as '?', and UTF-8 text is
// converted to Windows-1250.
TEST_F(DrawingTest, LabelsSitOffsetTowardsTheCameraInTheirColoursAndNumbersPastTheListsAreSkipped) {
  tAlakzat a = TriangleSolid();
  a.CsucsCimkeMutat = a.ElCimkeMutat = a.LapCimkeMutat = 1;
  a.CsucsCimkek = {
      "A\x01"
      "b",
      "\xC5\x91"};  // a control byte; U+0151 is 0xF5 in Windows-1250
  a.Csucsok[0].Cimke = 1;
  a.Csucsok[1].Cimke = 2;
  a.Csucsok[2].Cimke = 3;  // past the list
  a.Csucsok[2].Folia = 7;  // past the layer list: the base layer
  a.Elek[1].Szin = 0x00FF0000;
  Solids({a});
  in.LabelCamera = {100, 0, 50};
  in.UseEdgeColor = true;
  in.VertexLabelColor = 0x000000FF;
  const auto& calls = Frame();
  // These are two vertex labels, three edge numbers and one face number, which makes the six
  // raster positions.
  EXPECT_THAT(gl.Texts, ElementsAre("A?b", "\xF5", "1", "2", "3", "1"));
  const auto raster = ArgsOf(calls, "glRasterPos3f");
  ASSERT_EQ(raster.size(), 6u);
  // Vertex (1, 0, 0) is moved by (2, 0, 1), which points towards the camera at (100, 0, 50).
  EXPECT_EQ(raster[0], Xyz(1 + 2, 0, 1));
  // The edge label at the midpoint of 2-3; the face label at the average.
  EXPECT_EQ(raster[3], Xyz(2, 0.5, 1.5));
  // The face label is at the average of the three corners, 1/3 in Y, plus the same offset, which
  // has no Y part.
  EXPECT_NEAR(raster[5][1], 1.0 / 3, 1e-6);
  // Each label's colour is set before its raster position.
  for (std::size_t k = 1; k < calls.size(); ++k)
    if (calls[k].Name == "glRasterPos3f") {
      EXPECT_EQ(calls[k - 1].Name, "glColor3f");
    }
  const auto colours = ArgsOf(calls, "glColor3f");
  // The edge colour 0x00FF0000 has 0xFF in its third byte, blue: 255 × 0.004, stored as a float.
  EXPECT_TRUE(std::find(colours.begin(), colours.end(), Xyz(0, 0, 1.0199999809265137)) != colours.end());
}

// Layer numbers are 1-based into Foliak, and layer 2 has the first field 0, so it is hidden. That
// layer takes vertex 1, edge 1 and the only face, so no face draw appears.
TEST_F(DrawingTest, HiddenLayersHideTheirElements) {
  tAlakzat a = TriangleSolid();
  a.Foliak = {{1, "on"}, {0, "off"}};
  a.Csucsok[0].Folia = 2;
  a.Elek[0].Folia = 2;
  a.Lapok[0].Folia = 2;
  a.Csucsok[1].Folia = 1;
  Solids({a});
  EXPECT_THAT(Primitives(Frame()), ElementsAre(GL_POINTS, GL_LINES));
  // What is left is vertices 2 and 3, and edges 2-3 and 3-1.
  EXPECT_THAT(CornersOf(gl.Corners, GL_POINTS), ElementsAre(Xyz(0, 1, 0), Xyz(0, 0, 1)));
  EXPECT_THAT(CornersOf(gl.Corners, GL_LINES), ElementsAre(Xyz(0, 1, 0), Xyz(0, 0, 1), Xyz(0, 0, 1), Xyz(1, 0, 0)));
}

// Once the animation is prepared, each solid is wrapped in its own push, glMultMatrixd and pop,
// inside the frame's outer push and pop. This holds even for the second solid, which has no
// animation states.
TEST_F(DrawingTest, APreparedRunMultipliesTheAnimationMatrixInsideAPushAndPopPerSolid) {
  tAlakzat a = TriangleSolid();
  a.AnimLepesek.resize(1);
  a.AnimAllapotok.resize(1);
  a.AnimAllapotok[0].Eltolas = {0, 0, 5};
  Solids({a, TriangleSolid()});
  state.AnimElokeszitve = true;
  std::vector<std::string> names;
  for (const TGLCall& call : Frame())
    if (call.Name == "glPushMatrix" || call.Name == "glPopMatrix" || call.Name == "glMultMatrixd" || IsDraw(call))
      names.push_back(call.Name);
  // Per solid, there is one glDrawArrays for points, one for lines and one glDrawElements for
  // faces.
  const std::vector<std::string> solid = {"glPushMatrix", "glMultMatrixd",  "glDrawArrays",
                                          "glDrawArrays", "glDrawElements", "glPopMatrix"};
  std::vector<std::string> expected = {"glPushMatrix"};
  expected.insert(expected.end(), solid.begin(), solid.end());
  expected.insert(expected.end(), solid.begin(), solid.end());
  expected.push_back("glPopMatrix");
  EXPECT_EQ(names, expected);
}

TEST_F(DrawingTest, LightsArePlacedOnceAndOneRequestPlacesBothCameraFollowers) {
  Solids({});
  state.Feny1 = {1, 1, 2, 3, 0.5f, {0.1f, 0.2f, 0.3f, 1}};
  state.Feny2 = {1, 4, 5, 6, 0.25f, {1, 1, 1, 1}};
  state.KornyezetiFeny = {0.2f, 0.2f, 0.2f, 0};
  // Light 1 at its own position, intensity as w.
  const auto& fixed = Frame();
  std::vector<TGLCall> positions;
  for (const TGLCall& call : fixed)
    if (call.Name == "glLightfv" && call.Args[1] == GL_POSITION) positions.push_back(call);
  ASSERT_EQ(positions.size(), 2u);
  // The frame itself sets the ambient light's fourth component to 1.
  EXPECT_EQ(state.KornyezetiFeny[3], 1.0f);

  // Lights that follow the camera are placed only when FenyPozFrissites asks for it. One request
  // places both of them at ViewerCamera, with each light's intensity as w, and then clears the
  // flag.
  in.Light1FollowsCamera = in.Light2FollowsCamera = true;
  in.ViewerCamera = {7, 8, 9};
  in.Light1Intensity = 0.5f;
  in.Light2Intensity = 0;
  const auto countPositions = [&](const std::vector<TGLCall>& calls) {
    int n = 0;
    for (const TGLCall& call : calls) n += call.Name == "glLightfv" && call.Args[1] == GL_POSITION;
    return n;
  };
  EXPECT_EQ(countPositions(Frame()), 0);  // no request: the last placement stays
  state.FenyPozFrissites = true;
  EXPECT_EQ(countPositions(Frame()), 2);
  EXPECT_FALSE(state.FenyPozFrissites);
  EXPECT_EQ(drawing.WorkPositions().Feny1MunkaPoz, (std::array<float, 4>{7, 8, 9, 0.5f}));
  EXPECT_EQ(drawing.WorkPositions().Feny2MunkaPoz, (std::array<float, 4>{7, 8, 9, 0}));
}

TEST_F(DrawingTest, FacesAreLitOnlyWhileALightIsOnAndTheirLabelsNever) {
  tAlakzat a = TriangleSolid();
  a.CsucsokMutat = a.ElekMutat = 0;
  a.LapCimkeMutat = 1;
  a.SimaArnyalas = 1;
  a.Csucsok[0].NX = 1;
  Solids({a});
  // Light 2 maps to GL_LIGHT1, and GL_LIGHT0 stays off.
  state.Feny2.Be = 1;
  const auto& calls = Frame();
  EXPECT_THAT(ArgsOf(calls, "glEnable"), ::testing::Contains(std::vector<double>{GL_LIGHT1}));
  EXPECT_THAT(ArgsOf(calls, "glEnable"), ::testing::Not(::testing::Contains(std::vector<double>{GL_LIGHT0})));
  // Lighting on for the polygon, drawn before its label, off for the
  // label and on again, off after the solid.
  std::vector<std::string> lighting;
  for (const TGLCall& call : calls) {
    if ((call.Name == "glEnable" || call.Name == "glDisable") && call.Args[0] == GL_LIGHTING)
      lighting.push_back(call.Name);
    if (IsDraw(call)) lighting.push_back("draw");
  }
  // Lighting is off for the label, so its colour is not shaded.
  EXPECT_THAT(lighting, ElementsAre("glDisable", "glEnable", "draw", "glDisable", "glEnable", "glDisable"));
  // Smooth shading: each corner (2, 3, 1) with its vertex normal.
  EXPECT_THAT(CornersOf(gl.Corners, GL_TRIANGLES, &DrawnCorner::Normal),
              ElementsAre(Xyz(0, 0, 0), Xyz(0, 0, 0), Xyz(1, 0, 0)));
  // Unlit, the faces carry no normals.
  state.Feny2.Be = 0;
  Frame();
  EXPECT_THAT(CornersOf(gl.Corners, GL_TRIANGLES, &DrawnCorner::Normal),
              ElementsAre(::testing::IsEmpty(), ::testing::IsEmpty(), ::testing::IsEmpty()));
}

TEST_F(DrawingTest, TheDualSphereIsAWireOfFiftyByFiftyItsQuadricFreed) {
  Solids({});
  state.DualisNyitva = true;
  in.SphereRadius = 2;
  in.SphereCenter = {1, 2, 3};
  in.SphereColor = 0x00FFFFFF;
  in.SphereLineWidth = 1.5f;
  const auto& calls = Frame();
  EXPECT_THAT(ArgsOf(calls, "gluSphere"), ElementsAre(::testing::ElementsAre(::testing::_, 2, 50, 50)));
  EXPECT_EQ(gl.LiveQuadrics, 0);
  EXPECT_THAT(ArgsOf(calls, "glTranslatef"), ElementsAre(Xyz(1, 2, 3), Xyz(-1, -2, -3)));
  EXPECT_THAT(ArgsOf(calls, "glPolygonMode"), ElementsAre(std::vector<double>{GL_FRONT_AND_BACK, GL_LINE},
                                                          std::vector<double>{GL_FRONT_AND_BACK, GL_FILL}));
  EXPECT_THAT(ArgsOf(calls, "glLineWidth"), ElementsAre(std::vector<double>{1.5}));
  const auto colour = ArgsOf(calls, "glColor4f");
  ASSERT_EQ(colour.size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<float>(colour[0][0]), 1.02f);
  EXPECT_EQ(colour[0][3], 1);
}

// The 224 glyph lists are built once, and BetukeszletKesz marks them as done. Clearing the flag
// deletes the old lists from their base and builds new ones. The glyph lists are built only while
// the flag is false.
TEST_F(DrawingTest, TheLabelFontIsBuiltOnceIntoNewListsAfterTheOldOnesAreDeleted) {
  Solids({});
  // A second SceneDrawing builds its own font from nothing, so there is nothing for it to delete.
  SceneDrawing fresh(OnePixelGlyphs);
  state.BetukeszletKesz = false;
  gl.ClearLog();
  fresh.DOpenGLRender(state, in, rci);
  EXPECT_TRUE(state.BetukeszletKesz);
  EXPECT_EQ(gl.CallsNamed("glBitmap").size(), 224u);
  EXPECT_TRUE(gl.CallsNamed("glDeleteLists").empty());  // none built before

  const GLuint first = drawing.Font().BetuListaAlap();
  state.BetukeszletKesz = false;  // the Options dialog's OK
  const auto& calls = Frame();
  EXPECT_THAT(ArgsOf(calls, "glDeleteLists"), ElementsAre(std::vector<double>{static_cast<double>(first), 224}));
  EXPECT_THAT(ArgsOf(calls, "glGenLists"), ElementsAre(std::vector<double>{224}));
  // The fresh drawing's 224 lists stay alongside the rebuilt 224.
  EXPECT_EQ(gl.Lists.size(), 2 * 224u);  // the fresh drawing's and the rebuilt ones
  EXPECT_FALSE(gl.Lists.count(first));
  EXPECT_TRUE(ArgsOf(Frame(), "glGenLists").empty());

  // A new context without the lists: built again, nothing deleted there.
  const GLuint lost = drawing.Font().BetuListaAlap();
  // Erasing the lists stands for a context that lost them. They are rebuilt without glDeleteLists
  // being called.
  for (GLuint list = lost; list < lost + 224; ++list) gl.Lists.erase(list);
  const auto& again = Frame();
  EXPECT_TRUE(ArgsOf(again, "glDeleteLists").empty());
  EXPECT_THAT(ArgsOf(again, "glGenLists"), ElementsAre(std::vector<double>{224}));
}

// Any glEnable or glDisable of a cached capability must agree with the cache. `told` starts from
// the cache's view before the frame and then applies the frame's calls, so the frame must leave
// the cache matching what OpenGL was last told. A second frame checks this again from a cache the
// first frame has already changed.
TEST_F(DrawingTest, TheCapabilitiesTheEngineCachesAreSwitchedThroughItsCache) {
  tAlakzat a = TriangleSolid();
  a.CsucsCimkeMutat = a.LapCimkeMutat = 1;
  Solids({a});
  state.LapRajzolasMod = 0;
  state.KoordTengelyMutat = true;
  in.DashedAxes = true;
  in.SmoothPoints = in.SmoothLines = true;
  state.Feny1.Be = 1;
  state.SegedElMutat = true;
  // What OpenGL was last told of each cached capability is what the cache
  // believes after the frame.
  for (int frame = 0; frame < 2; ++frame) {
    std::map<double, bool> told;
    for (int s = 0; s < kGLStateCount; ++s)
      told[GLStateEnum(static_cast<TGLState>(s))] = states.IsEnabled(static_cast<TGLState>(s));
    for (const TGLCall& call : Frame())
      if ((call.Name == "glEnable" || call.Name == "glDisable") && told.count(call.Args[0]))
        told[call.Args[0]] = call.Name == "glEnable";
    for (int s = 0; s < kGLStateCount; ++s)
      EXPECT_EQ(told[GLStateEnum(static_cast<TGLState>(s))], states.IsEnabled(static_cast<TGLState>(s))) << s;
  }
  // With LapRajzolasMod 0, face culling and depth testing end the frame off.
  EXPECT_FALSE(states.IsEnabled(TGLState::stCullFace));
  EXPECT_FALSE(states.IsEnabled(TGLState::stDepthTest));
  state.LapRajzolasMod = 2;
  // Mode 2 culls front faces, and culling is left enabled after the frame.
  EXPECT_THAT(ArgsOf(Frame(), "glCullFace"), ElementsAre(std::vector<double>{GL_FRONT}));
  EXPECT_TRUE(states.IsEnabled(TGLState::stCullFace));  // left on after the frame
}

// Every draw must happen with at least one matrix pushed, and the pushes and pops must cancel out
// by the end. The frame starts by selecting the modelview matrix and ends with a pop.
TEST_F(DrawingTest, TheFrameKeepsItsMatrixBalancedAndDrawsNothingOutsideIt) {
  Solids({TriangleSolid()});
  state.AnimElokeszitve = true;
  state.Alakzatok[0].AnimAllapotok.resize(2);
  const auto& calls = Frame();
  EXPECT_EQ(calls.front().Name, "glMatrixMode");
  EXPECT_EQ(calls.front().Args[0], GL_MODELVIEW);
  int depth = 0;
  for (const TGLCall& call : calls) {
    if (call.Name == "glPushMatrix") ++depth;
    if (call.Name == "glPopMatrix") --depth;
    if (IsDraw(call)) {
      EXPECT_GE(depth, 1);
    }
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(calls.back().Name, "glPopMatrix");
}

}  // namespace
