#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <functional>
#include <memory>
#include <sstream>

#include "main/drawing/SolidArrays.h"
#include "main/drawing/SolidBuffers.h"
#include "tests/main/drawing/DrawingTestSupport.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;

// What a frame gives OpenGL to draw: the corners of each draw call in
// order, and where they change between them, the states that decide the
// corners' pixels (capabilities, point size, line width).
std::vector<std::string> Picture(const std::vector<TGLCall>& calls, const std::vector<DrawnCorner>& corners) {
  std::vector<std::string> picture;
  std::size_t next = 0;
  const auto take = [&](double count) {
    for (int k = 0; k < static_cast<int>(count) && next < corners.size(); ++k, ++next) {
      const DrawnCorner& c = corners[next];
      std::ostringstream text;
      text << c.Mode << ':';
      for (const auto* values : {&c.Position, &c.Color, &c.Normal})
        for (double v : *values) text << ' ' << v;
      picture.push_back(text.str());
    }
  };
  for (const TGLCall& call : calls) {
    if (call.Name == "glDrawArrays") take(call.Args[2]);
    if (call.Name == "glDrawElements") take(call.Args[1]);
    if (call.Name == "glEnable" || call.Name == "glDisable" || call.Name == "glPointSize" ||
        call.Name == "glLineWidth") {
      std::ostringstream text;
      PrintTo(call, &text);
      picture.push_back(text.str());
    }
  }
  return picture;
}

// The writings of buffer stores (not the checks' readings), by target.
std::map<double, int> Writings(const std::vector<TGLCall>& calls) {
  std::map<double, int> writings;
  for (const TGLCall& call : calls)
    if (call.Name == "glMapBuffer" && call.Args[1] == GL_WRITE_ONLY) ++writings[call.Args[0]];
  return writings;
}

// The array buffers a frame wrote, in order, and those bound for its draw
// calls, by the calls' primitive.
struct ArrayBuffers {
  std::vector<GLuint> Written;
  std::map<double, GLuint> DrawnFrom;
};
ArrayBuffers ArraysOf(const std::vector<TGLCall>& calls) {
  ArrayBuffers arrays;
  GLuint bound = 0;
  for (const TGLCall& call : calls) {
    if (call.Name == "glBindBuffer" && call.Args[0] == GL_ARRAY_BUFFER) bound = static_cast<GLuint>(call.Args[1]);
    if (call.Name == "glMapBuffer" && call.Args[0] == GL_ARRAY_BUFFER && call.Args[1] == GL_WRITE_ONLY)
      arrays.Written.push_back(bound);
    if (call.Name == "glDrawArrays" || call.Name == "glDrawElements") arrays.DrawnFrom[call.Args[0]] = bound;
  }
  return arrays;
}

// Whether every corner of `mode` came from a buffer object (true), none did
// (false); nothing when the corners are mixed or none was drawn.
std::optional<bool> Kept(const std::vector<DrawnCorner>& corners, GLenum mode) {
  std::optional<bool> kept;
  for (const DrawnCorner& c : corners)
    if (c.Mode == mode) {
      if (kept && *kept != c.FromBuffer) return std::nullopt;
      kept = c.FromBuffer;
    }
  return kept;
}

// A solid of every kind of element: the triangle solid with a second,
// concave face of two triangles, a non-planar face drawn as its outline,
// a face of one corner, numbers that name no vertex, layers and colours.
tAlakzat Assorted() {
  tAlakzat a = TriangleSolid();
  a.Csucsok.push_back(a.Csucsok[0]);
  a.Csucsok.back().Z = -2;
  a.Csucsok.back().Szin = 0x00102030;
  a.Csucsok[1].Szin = 0x000000FF;
  a.Csucsok[0].NX = 1, a.Csucsok[2].NY = 1;
  a.Elek.push_back({4, 9});
  a.Elek.push_back({1, 4, 0x0000FF00});
  tLap concave;
  concave.Csucsok = {1, 2, 4, 3};
  concave.Szin = 0x00FF0000;
  concave.Haromszogek = {{1, 2, 4, 0, 1, 0}, {2, 4, 7, 0, 0, 1}, {2, 3, 4, 1, 0, 0}};
  tLap outline = a.Lapok[0];
  outline.Csucsok = {1, 4, 12, 2};
  outline.NemSik = 1;
  tLap lone = a.Lapok[0];
  lone.Csucsok = {3};
  tLap holed = a.Lapok[0];
  holed.Csucsok = {2, 0, 4, 3, 1};
  holed.Szin = 0x00808080;
  a.Lapok = {a.Lapok[0], concave, outline, lone, a.Lapok[0], holed};
  a.Foliak = {{1, "shown"}, {1, "also shown"}};
  a.Csucsok[2].Folia = a.Elek[1].Folia = a.Lapok[4].Folia = 2;
  a.AlapCsucsSzin = 0x00406080;
  return a;
}

class KeptSolids : public DrawingTest {
 protected:
  KeptSolids() { gl.Strings[GL_EXTENSIONS] = "GL_ARB_multitexture GL_ARB_vertex_buffer_object"; }

  // The pictures of two frames drawn by a drawing of its own on a context
  // without buffer objects, the frame's own pass over every solid: the
  // first (from the buffer's states) and the second (from the states the
  // first left).
  std::array<std::vector<std::string>, 2> DrawnByItself() {
    DrawingCalls plain;
    TGLFakeContext own{plain, 2};
    own.CreateOnDevice(nullptr);
    context.Deactivate();
    own.Activate();
    TGLStateCache cache;
    for (TGLState s : {TGLState::stDepthTest, TGLState::stLighting, TGLState::stCullFace}) cache.EnableCached(s);
    TRenderContextInfo info;
    info.GLStates = &cache;
    SceneDrawing byItself(OnePixelGlyphs);
    byItself.Font().OGLBetukeszlet(OnePixelGlyphs({}));
    std::array<std::vector<std::string>, 2> pictures;
    for (std::vector<std::string>& picture : pictures) {
      plain.ClearLog();
      plain.Corners.clear();
      byItself.DOpenGLRender(state, in, info);
      picture = Picture(plain.Log(), plain.Corners);
    }
    own.Deactivate();
    context.Activate();
    return pictures;
  }
  // Shows `a` alone in stores made afresh (the last solid's go with its
  // own), from the states of a fresh buffer, and frames it: the frame draws
  // what a drawing of its own draws of it first. Returns the picture that
  // drawing's next frame draws.
  std::vector<std::string> FramedAloneAfresh(const tAlakzat& a) {
    Solids({});
    Frame();
    states = TGLStateCache();
    for (TGLState s : {TGLState::stDepthTest, TGLState::stLighting, TGLState::stCullFace}) states.EnableCached(s);
    Solids({a});
    const std::array<std::vector<std::string>, 2> expected = DrawnByItself();
    EXPECT_EQ(FramePicture(), expected[0]);
    return expected[1];
  }
  std::vector<std::string> FramePicture() {
    const std::vector<TGLCall> calls = Frame();
    return Picture(calls, gl.Corners);
  }
  // A drawing of its own whose frames check the arrays they keep.
  static std::unique_ptr<SceneDrawing> CheckedDrawing() {
    setenv("VEXOR3D_TEST_BUFFERS", "1", 1);
    auto checked = std::make_unique<SceneDrawing>(OnePixelGlyphs);
    checked->Font().OGLBetukeszlet(OnePixelGlyphs({}));
    return checked;
  }
};

TEST_F(KeptSolids, KeptArraysDrawWhatTheFramesOwnPassDraws) {
  struct Case {
    const char* name;
    std::function<void(tAlakzat&, ProjectState&)> set;
  };
  const Case cases[] = {
      {"plain, unlit", [](tAlakzat&, ProjectState&) {}},
      {"lit by both lights",
       [](tAlakzat&, ProjectState& s) {
         s.Feny1.Be = 1;
         s.Feny2.Be = 1;
       }},
      {"coloured elements and smooth shading, lit",
       [](tAlakzat& a, ProjectState& s) {
         a.SzinesCsucsok = a.SzinesElek = a.SzinesLapok = a.SimaArnyalas = 1;
         s.Feny1.Be = 1;
       }},
      {"a hidden layer",
       [](tAlakzat& a, ProjectState& s) {
         a.Foliak[1].Lathato = 0;
         s.Feny2.Be = 1;
       }},
      {"highlighted and self-intersecting faces",
       [](tAlakzat& a, ProjectState& s) {
         a.Lapok[0].Kiemelt = 1;
         a.Lapok[5].Onmetszo = 1;
         s.Feny1.Be = 1;
       }},
      {"nothing but faces", [](tAlakzat& a, ProjectState&) { a.CsucsokMutat = a.ElekMutat = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tAlakzat a = Assorted();
    state = ProjectState();
    state.BetukeszletKesz = true;
    state.FenyPozFrissites = false;
    // Each case from the states of a fresh buffer, as the drawing of its own.
    states = TGLStateCache();
    for (TGLState s : {TGLState::stDepthTest, TGLState::stLighting, TGLState::stCullFace}) states.EnableCached(s);
    c.set(a, state);
    tAlakzat second = Assorted();
    second.Csucsok[0].X = 5;
    Solids({a, second});
    in.SolidEdgeWidth = 3;
    const auto expected = DrawnByItself();
    EXPECT_EQ(FramePicture(), expected[0]);
    EXPECT_EQ(Kept(gl.Corners, GL_TRIANGLES), true);
    EXPECT_EQ(FramePicture(), expected[1]) << "drawn again from what was kept";
  }
}

TEST_F(KeptSolids, ASolidIsWrittenOnceAndDrawnFromItsBuffersFrameAfterFrame) {
  Solids({Assorted()});
  const auto expected = DrawnByItself();
  EXPECT_EQ(FramePicture(), expected[0]);
  EXPECT_THAT(Writings(gl.Log()), ElementsAre(std::pair<const double, int>{GL_ARRAY_BUFFER, 3},
                                              std::pair<const double, int>{GL_ELEMENT_ARRAY_BUFFER, 1}));
  EXPECT_THAT(gl.Corners, Each(Field(&DrawnCorner::FromBuffer, true)));
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(FramePicture(), expected[1]);
    EXPECT_TRUE(Writings(gl.Log()).empty());
    EXPECT_TRUE(gl.CallsNamed("glBufferData").empty());
  }
  // Nothing stays bound or switched on for the rest of the frame.
  EXPECT_EQ(gl.BoundBuffers[GL_ARRAY_BUFFER], 0u);
  EXPECT_EQ(gl.BoundBuffers[GL_ELEMENT_ARRAY_BUFFER], 0u);
  EXPECT_TRUE(gl.ArraysOn().empty());
}

TEST_F(KeptSolids, WhatTheArraysHoldRewritesThemAndNothingElseDoes) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&)> change;
    int points, lines, faces;  // writings of each kind
  };
  const auto current = [](ProjectState& s) -> tAlakzat& { return s.Current(); };
  const Case cases[] = {
      {"every solid changed", [](ProjectState& s) { s.SolidsChanged(); }, 1, 1, 1},
      {"the solid's stamp renewed", [&](ProjectState& s) { current(s).Stamp.Renew(); }, 1, 1, 1},
      {"a solid put in its place", [&](ProjectState& s) { s.Alakzatok[0] = tAlakzat(s.Alakzatok[0]); }, 1, 1, 1},
      {"a vertex added", [&](ProjectState& s) { current(s).Csucsok.push_back(current(s).Csucsok[0]); }, 1, 1, 1},
      {"an edge removed", [&](ProjectState& s) { current(s).Elek.pop_back(); }, 0, 1, 0},
      {"a face removed", [&](ProjectState& s) { current(s).Lapok.pop_back(); }, 0, 0, 1},
      {"a layer hidden", [&](ProjectState& s) { current(s).Foliak[1].Lathato = 0; }, 1, 1, 1},
      {"coloured vertices", [&](ProjectState& s) { current(s).SzinesCsucsok = 1; }, 1, 0, 0},
      {"the default vertex colour", [&](ProjectState& s) { current(s).AlapCsucsSzin = 0x00FFFFFF; }, 1, 0, 0},
      {"coloured edges", [&](ProjectState& s) { current(s).SzinesElek = 1; }, 0, 1, 0},
      {"coloured faces", [&](ProjectState& s) { current(s).SzinesLapok = 1; }, 0, 0, 1},
      {"smooth shading", [&](ProjectState& s) { current(s).SimaArnyalas = 1; }, 0, 0, 1},
      {"a light switched on", [](ProjectState& s) { s.Feny1.Be = 1; }, 0, 0, 0},
      {"only positive faces drawn", [](ProjectState& s) { s.LapRajzolasMod = 1; }, 0, 0, 0},
      {"sizes and the solid's visibility",
       [&](ProjectState& s) {
         current(s).CsucsMeretAlak = 9;
         current(s).ElVastagsagAlak = 4;
         current(s).Lathato = 0;
         current(s).Lathato = 1;
       },
       0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solids({Assorted()});
    ASSERT_EQ(ArraysOf(Frame()).Written.size(), 3u);
    c.change(state);
    // Each kind by the buffer its draws read: a change may keep a kind's
    // corners elsewhere.
    const ArrayBuffers arrays = ArraysOf(Frame());
    const auto count = [&](GLenum mode) {
      return std::count(arrays.Written.begin(), arrays.Written.end(), arrays.DrawnFrom.at(mode));
    };
    EXPECT_EQ(count(GL_POINTS), c.points);
    EXPECT_EQ(count(GL_LINES), c.lines);
    EXPECT_EQ(count(GL_TRIANGLES), c.faces);
  }
}

TEST_F(KeptSolids, WhatAFrameShowsOtherwiseItDrawsByItself) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&, SceneInputs&)> set;
    bool points, lines, faces;  // drawn from kept arrays
  };
  const Case cases[] = {
      {"nothing", [](ProjectState&, SceneInputs&) {}, true, true, true},
      {"vertex labels", [](ProjectState& s, SceneInputs&) { s.Current().CsucsCimkeMutat = 1; }, false, true, true},
      {"edge labels", [](ProjectState& s, SceneInputs&) { s.Current().ElCimkeMutat = 1; }, true, false, true},
      {"face labels", [](ProjectState& s, SceneInputs&) { s.Current().LapCimkeMutat = 1; }, true, true, false},
      {"labels while a constant is edited",
       [](ProjectState& s, SceneInputs&) {
         s.Current().CsucsCimkeMutat = s.Current().ElCimkeMutat = s.Current().LapCimkeMutat = 1;
         s.KonstansSzerkesztes = true;
       },
       true, true, true},
      {"a vertex being modified", [](ProjectState& s, SceneInputs&) { s.SzerkCsucs = 2; }, false, false, false},
      {"an edge being modified", [](ProjectState& s, SceneInputs&) { s.SzerkEl = 1; }, true, false, true},
      {"a face being modified", [](ProjectState& s, SceneInputs&) { s.SzerkLap = 1; }, true, true, false},
      {"a typed constant followed",
       [](ProjectState& s, SceneInputs& in) {
         s.KonstansBetuk = {'A'};
         s.KonstansSzerkesztes = true;
         in.EditedConstantLetter = "A";
         in.EditedConstantValueValid = true;
       },
       false, false, false},
      {"the dual dialog's preview",
       [](ProjectState& s, SceneInputs& in) {
         s.DualisNyitva = true;
         in.DualisEredetiSzam = 0;
       },
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solids({Assorted()});
    state.SzerkCsucs = state.SzerkEl = state.SzerkLap = -1;
    state.KonstansSzerkesztes = state.DualisNyitva = false;
    in = SceneInputs();
    c.set(state, in);
    Frame();
    EXPECT_EQ(Kept(gl.Corners, GL_POINTS), c.points);
    EXPECT_EQ(Kept(gl.Corners, GL_LINES), c.lines);
    EXPECT_EQ(Kept(gl.Corners, GL_TRIANGLES), c.faces);
  }
}

TEST_F(KeptSolids, AStoreIsWrittenOverWhileItHasRoomAndMadeAnewWhenItHasTooLittleOrFarTooMuch) {
  tAlakzat a = TriangleSolid();
  a.ElekMutat = a.LapokMutat = 0;
  Solids({a});
  const auto made = [&] { return gl.CallsNamed("glBufferData").size(); };
  Frame();
  EXPECT_EQ(made(), 1u);
  state.SolidsChanged();
  Frame();
  EXPECT_EQ(made(), 0u) << "the same room";
  state.Current().Csucsok.resize(2);
  Frame();
  EXPECT_EQ(made(), 0u) << "less, but more than half";
  state.Current().Csucsok.resize(5, state.Current().Csucsok[0]);
  Frame();
  ASSERT_EQ(made(), 1u) << "more";
  // Points of one colour keep their positions alone.
  EXPECT_EQ(gl.CallsNamed("glBufferData")[0].Args[1], 5 * sizeof(VertexBatch::Vec));
  state.Current().Csucsok.resize(2);
  Frame();
  EXPECT_EQ(made(), 1u) << "less than half";
  EXPECT_EQ(CornersOf(gl.Corners, GL_POINTS), (std::vector<std::vector<double>>{{1, 0, 0}, {0, 1, 0}}));
}

TEST_F(KeptSolids, PointsOfOneColourKeepTheirPositionsAloneAndAreDrawnInThatColour) {
  struct Case {
    const char* name;
    std::uint8_t coloredVertices;
    double cornerBytes;
    std::size_t colorArrays;  // set for the points' draws
  };
  const Case cases[] = {
      {"the default vertex colour", 0, sizeof(VertexBatch::Vec), 0},
      {"coloured vertices", 1, sizeof(PlainCorner), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tAlakzat a = Assorted();
    a.SzinesCsucsok = c.coloredVertices;
    a.ElekMutat = a.LapokMutat = 0;
    FramedAloneAfresh(a);
    EXPECT_EQ(gl.CallsNamed("glColorPointer").size(), c.colorArrays);
    const std::vector<std::vector<double>> pointers = ArgsOf(gl.Log(), "glVertexPointer");
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0][2], c.cornerBytes) << "the stride of the kept corners";
  }
}

TEST_F(KeptSolids, LinesInTheirVerticesColoursOrOfOneColourAreKeptAsIndexesIntoTheSolidsVertices) {
  struct Case {
    const char* name;
    std::function<void(tAlakzat&)> set;
    bool indexed;
    double cornerBytes;       // the stride of the lines' corners
    std::size_t colorArrays;  // set for the lines' draws
    double drawn;             // corners, or indexes, drawn
  };
  constexpr double kPosition = sizeof(VertexBatch::Vec), kColored = sizeof(PlainCorner);
  const auto oneColor = [](tAlakzat& a) {
    for (tEl& edge : a.Elek) edge.Szin = 0x00336699;
  };
  // The assorted solid's edges: (1,2), (2,3) on layer 2, (3,1), (4,9)
  // naming no vertex and (1,4) in a colour of its own.
  const Case cases[] = {
      {"one colour", oneColor, true, kPosition, 0, 8},
      {"one colour, a layer hidden",
       [&](tAlakzat& a) {
         oneColor(a);
         a.Foliak[1].Lathato = 0;
       },
       true, kPosition, 0, 6},
      {"one colour among the edges drawn",
       [](tAlakzat& a) {
         a.Elek[4].Folia = 2;
         a.Foliak[1].Lathato = 0;
       },
       true, kPosition, 0, 4},
      {"the vertices' colours", [](tAlakzat& a) { a.SzinesElek = 1; }, true, kColored, 1, 8},
      {"several colours", [](tAlakzat&) {}, false, kColored, 1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tAlakzat a = Assorted();
    a.CsucsokMutat = a.LapokMutat = 0;
    c.set(a);
    const std::vector<std::string> again = FramedAloneAfresh(a);
    EXPECT_THAT(gl.Corners, Each(Field(&DrawnCorner::FromBuffer, true)));
    EXPECT_EQ(gl.CallsNamed("glColorPointer").size(), c.colorArrays);
    const std::vector<std::vector<double>> pointers = ArgsOf(gl.Log(), "glVertexPointer");
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0][2], c.cornerBytes);
    // The solid's four vertices, and room for two indexes an edge; or two
    // corners an edge.
    const std::vector<std::vector<double>> stores = ArgsOf(gl.Log(), "glBufferData");
    const std::vector<std::vector<double>> draws = ArgsOf(gl.Log(), c.indexed ? "glDrawElements" : "glDrawArrays");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0][0], GL_LINES);
    if (c.indexed) {
      ASSERT_EQ(stores.size(), 2u);
      EXPECT_EQ(stores[0][1], 4 * c.cornerBytes);
      EXPECT_EQ(stores[1][1], 5 * 2 * sizeof(std::uint32_t));
      EXPECT_EQ(draws[0][1], c.drawn);
      EXPECT_EQ(draws[0][2], GL_UNSIGNED_INT);
    } else {
      ASSERT_EQ(stores.size(), 1u);
      EXPECT_EQ(stores[0][1], 5 * 2 * c.cornerBytes);
      EXPECT_EQ(draws[0][2], c.drawn);
    }
    EXPECT_EQ(FramePicture(), again) << "drawn again from what was kept";
  }
}

TEST_F(KeptSolids, FacesOfOneColourKeepPositionsAndNormalsAloneAndAreDrawnInThatColour) {
  struct Case {
    const char* name;
    std::function<void(tAlakzat&)> set;
    double cornerBytes;
    std::size_t colorArrays;  // set for the faces' draws
  };
  constexpr double kAlone = sizeof(LitPosition), kColored = sizeof(LitCorner);
  const auto paint = [](TColor color) {
    return [color](tAlakzat& a) {
      for (tLap& face : a.Lapok) face.Szin = color;
    };
  };
  const Case cases[] = {
      {"one colour", paint(0x00336699), kAlone, 0},
      {"one colour as OpenGL is given it",
       [&](tAlakzat& a) {
         paint(0x00336699)(a);
         a.Lapok[1].Szin = 0x20336699;
       },
       kAlone, 0},
      {"one colour among the faces drawn",
       [&](tAlakzat& a) {
         paint(0x00336699)(a);
         a.Lapok[4].Szin = 0x00FF0000;
         a.Foliak[1].Lathato = 0;
       },
       kAlone, 0},
      {"one colour in the vertices' colours",
       [&](tAlakzat& a) {
         paint(0x00336699)(a);
         a.SzinesLapok = 1;
       },
       kColored, 1},
      {"several colours", [](tAlakzat&) {}, kColored, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tAlakzat a = Assorted();
    a.CsucsokMutat = a.ElekMutat = 0;
    c.set(a);
    const std::vector<std::string> again = FramedAloneAfresh(a);
    EXPECT_EQ(Kept(gl.Corners, GL_TRIANGLES), true);
    EXPECT_EQ(gl.CallsNamed("glColorPointer").size(), c.colorArrays * gl.CallsNamed("glVertexPointer").size());
    for (const std::vector<double>& pointer : ArgsOf(gl.Log(), "glVertexPointer"))
      EXPECT_EQ(pointer[2], c.cornerBytes) << "the stride of the kept corners";
    EXPECT_EQ(FramePicture(), again) << "drawn again from what was kept";
  }
}

// What the first frame's stores will take is told ahead, from the solid.
TEST_F(KeptSolids, StoreBytesAreWhatAFramesStoresTake) {
  const struct {
    const char* name;
    std::function<void(tAlakzat&)> set;
  } cases[] = {
      {"every kind", [](tAlakzat&) {}},
      {"faces of one colour",
       [](tAlakzat& a) {
         for (tLap& face : a.Lapok) face.Szin = 0x00336699;
       }},
      {"edges in their vertices' colours, coloured vertices",
       [](tAlakzat& a) { a.SzinesElek = a.SzinesCsucsok = 1; }},
      {"vertex labels shown", [](tAlakzat& a) { a.CsucsCimkeMutat = 1; }},
      {"edge and face labels shown", [](tAlakzat& a) { a.ElCimkeMutat = a.LapCimkeMutat = 1; }},
      {"edges hidden", [](tAlakzat& a) { a.ElekMutat = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tAlakzat a = Assorted();
    c.set(a);
    // Stores made afresh: the last case's go with its solid.
    Solids({});
    Frame();
    Solids({a});
    double made = 0;
    for (const std::vector<double>& store : ArgsOf(Frame(), "glBufferData")) made += store[1];
    EXPECT_EQ(SolidBuffers::StoreBytes(a), made);
  }
}

TEST_F(KeptSolids, LinesKeptAnotherWayLetGoOfTheStoresTheyNoLongerUse) {
  tAlakzat a = Assorted();
  a.CsucsokMutat = a.LapokMutat = 0;
  Solids({a});
  Frame();
  EXPECT_EQ(gl.Buffers.size(), 1u) << "two corners an edge";
  state.Current().SzinesElek = 1;
  Frame();
  EXPECT_EQ(gl.Buffers.size(), 2u) << "the vertices and the indexes";
  state.Current().SzinesElek = 0;
  Frame();
  EXPECT_EQ(gl.Buffers.size(), 1u);
  EXPECT_EQ(Kept(gl.Corners, GL_LINES), true);
}

TEST_F(KeptSolids, ASolidWhoseBuffersCannotBeWrittenIsDrawnByTheFrameUntilTheyCan) {
  Solids({Assorted()});
  const auto expected = DrawnByItself();
  gl.RefuseMapping = true;
  EXPECT_EQ(FramePicture(), expected[0]);
  EXPECT_THAT(gl.Corners, Each(Field(&DrawnCorner::FromBuffer, false)));
  EXPECT_EQ(gl.BoundBuffers[GL_ARRAY_BUFFER], 0u);
  EXPECT_EQ(gl.BoundBuffers[GL_ELEMENT_ARRAY_BUFFER], 0u);
  gl.RefuseMapping = false;
  EXPECT_EQ(FramePicture(), expected[1]);
  EXPECT_THAT(gl.Corners, Each(Field(&DrawnCorner::FromBuffer, true)));
}

TEST_F(KeptSolids, AContextThatSharesNoBuffersDrawsTheSolidByItself) {
  Solids({Assorted()});
  Frame();
  const auto first = FramePicture();
  TGLFakeContext other{gl, 2}, sharing{gl, 3};
  other.CreateOnDevice(nullptr);
  sharing.CreateOnDevice(nullptr);
  context.ShareListsWith(sharing);
  context.Deactivate();
  other.Activate();
  EXPECT_EQ(FramePicture(), first);
  EXPECT_THAT(gl.Corners, Each(Field(&DrawnCorner::FromBuffer, false)));
  EXPECT_TRUE(Writings(gl.Log()).empty());
  other.Deactivate();
  // A sharing one draws from them.
  sharing.Activate();
  EXPECT_EQ(FramePicture(), first);
  EXPECT_THAT(gl.Corners, Each(Field(&DrawnCorner::FromBuffer, true)));
  EXPECT_TRUE(Writings(gl.Log()).empty());
  sharing.Deactivate();
  context.Activate();
}

TEST_F(KeptSolids, TheBuffersOfSolidsNoLongerThereAreDeleted) {
  Solids({Assorted(), Assorted()});
  Frame();
  EXPECT_EQ(gl.Buffers.size(), 8u);
  state.AlakzatSzam = 1;
  const auto calls = Frame();
  EXPECT_EQ(gl.CallsNamed("glDeleteBuffers").size(), 4u);
  EXPECT_EQ(gl.Buffers.size(), 4u);
}

TEST_F(KeptSolids, ALargeSolidIsKeptInChunksOfWholeElementsIndexedInSixteenBitsButAFaceLargerThanAChunk) {
  tAlakzat a = TriangleSolid();
  a.Csucsok.resize(70'000, a.Csucsok[1]);
  for (std::size_t j = 0; j < a.Csucsok.size(); ++j) a.Csucsok[j].X = static_cast<float>(j);
  a.Elek.assign(40'000, {1, 3});
  a.Lapok.assign(25'000, a.Lapok[0]);
  for (std::size_t f = 0; f < a.Lapok.size(); ++f) a.Lapok[f].Csucsok = {1, static_cast<std::int32_t>(f + 2), 3};
  tLap big = a.Lapok[0];
  big.Csucsok.clear();
  for (std::int32_t v = 1; v <= 70'000; ++v) big.Csucsok.push_back(v);
  a.Lapok.insert(a.Lapok.begin() + 20'000, big);
  Solids({a});
  const auto expected = DrawnByItself();
  EXPECT_EQ(FramePicture(), expected[0]);
  // Points in two chunks of 65536 vertices, lines (of one colour) as the
  // solid's vertices and two chunks of 32768 edges' indexes, faces in a
  // chunk before the big one, its own, and one after it.
  EXPECT_THAT(Writings(gl.Log()), ElementsAre(std::pair<const double, int>{GL_ARRAY_BUFFER, 2 + 1 + 3},
                                              std::pair<const double, int>{GL_ELEMENT_ARRAY_BUFFER, 2 + 3}));
  // Each chunk's draws are handed on before the next chunk's begin.
  std::vector<int> drawsBeforeFlush{0};
  for (const TGLCall& call : gl.Log()) {
    if (call.Name == "glDrawArrays" || call.Name == "glDrawElements") ++drawsBeforeFlush.back();
    if (call.Name == "glFlush") drawsBeforeFlush.push_back(0);
  }
  EXPECT_THAT(drawsBeforeFlush, ElementsAre(1, 1, 1, 1, 1, 1, 1, 0));
  std::vector<double> types;
  for (const auto& args : ArgsOf(gl.Log(), "glDrawElements")) types.push_back(args[2]);
  EXPECT_THAT(types, ElementsAre(GL_UNSIGNED_INT, GL_UNSIGNED_INT, GL_UNSIGNED_SHORT, GL_UNSIGNED_INT,
                                 GL_UNSIGNED_SHORT));
  EXPECT_EQ(FramePicture(), expected[1]);
  EXPECT_THAT(gl.Corners, Each(Field(&DrawnCorner::FromBuffer, true)));
}

// A solid of three chunks of points and two of faces, without edges: face f
// is the triangle 1-(f+2)-3, so vertex f+2 is its alone.
tAlakzat Chunked() {
  tAlakzat a = TriangleSolid();
  a.Elek.clear();
  a.Csucsok.resize(140'000, a.Csucsok[1]);
  for (std::size_t j = 0; j < a.Csucsok.size(); ++j) a.Csucsok[j].X = static_cast<float>(j);
  a.Lapok.assign(30'000, a.Lapok[0]);
  for (std::size_t f = 0; f < a.Lapok.size(); ++f) a.Lapok[f].Csucsok = {1, static_cast<std::int32_t>(f + 2), 3};
  return a;
}

// A change confined to some faces and vertices (a vertex's edit) writes
// again only the chunks of points and faces that hold them; any other
// change since the arrays were written writes them whole. Either way the
// frame draws what a drawing of its own draws of the changed solid.
TEST_F(KeptSolids, AVertexEditWritesAgainOnlyTheChunksThatHoldTheVertexAndItsFaces) {
  struct Case {
    const char* name;
    std::function<void(DrawingStamp&)> renew;
    int arrays, indexes;  // stores written
  };
  // Face 25000 lies in the second chunk of faces, its vertex 25002 in the
  // first of points.
  const auto edit = [](DrawingStamp& stamp) {
    stamp.RenewFor({25'000});
    stamp.RenewFor({25'000}, 25'001);
  };
  const Case cases[] = {
      {"the vertex and its face", edit, 1 + 1, 1},
      {"then another change", [&](DrawingStamp& stamp) {
         edit(stamp);
         stamp.Renew();
       },
       3 + 2, 2},
      {"another change, then the vertex and its face", [&](DrawingStamp& stamp) {
         stamp.Renew();
         edit(stamp);
       },
       3 + 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solids({Chunked()});
    Frame();
    tAlakzat& a = state.Current();
    a.Csucsok[25'001].Y = 5;
    a.Lapok[25'000].NX = 1;
    c.renew(a.Stamp);
    const auto expected = DrawnByItself();
    const std::vector<TGLCall> calls = Frame();
    EXPECT_THAT(Writings(calls), ElementsAre(std::pair<const double, int>{GL_ARRAY_BUFFER, c.arrays},
                                             std::pair<const double, int>{GL_ELEMENT_ARRAY_BUFFER, c.indexes}));
    EXPECT_EQ(Picture(calls, gl.Corners), expected[1]);
  }
}

// The stamp is what tells a change: one that leaves it as it was leaves the
// kept arrays stale, and the checked frames of the tests find it.
TEST_F(KeptSolids, CheckedFramesStopAtArraysAChangeLeftStale) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Solids({Assorted()});
  const std::unique_ptr<SceneDrawing> checked = CheckedDrawing();
  checked->DOpenGLRender(state, in, rci);
  checked->DOpenGLRender(state, in, rci);
  state.SolidsChanged();
  state.Current().Lapok[1].Szin = 0x00123456;
  checked->DOpenGLRender(state, in, rci);
  state.Current().Lapok[1].Szin = 0x00654321;
  EXPECT_DEATH(checked->DOpenGLRender(state, in, rci), "The faces kept of a solid differ from the solid");
}

// So does a confined change that names other faces than those it changed.
TEST_F(KeptSolids, CheckedFramesStopAtChunksAConfinedChangeLeftStale) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Solids({Chunked()});
  const std::unique_ptr<SceneDrawing> checked = CheckedDrawing();
  checked->DOpenGLRender(state, in, rci);
  state.Current().Lapok[25'000].NX = 1;
  state.Current().Stamp.RenewFor({0});
  EXPECT_DEATH(checked->DOpenGLRender(state, in, rci), "The faces kept of a solid differ from the solid");
}

TEST_F(KeptSolids, CheckedFramesStopAtIndexedLinesAChangeLeftStale) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    std::uint8_t coloredEdges;
    std::function<void(tAlakzat&)> change;
  };
  const Case cases[] = {
      {"a vertex moved", 0, [](tAlakzat& a) { a.Csucsok[1].Y = 7; }},
      {"a vertex coloured anew", 1, [](tAlakzat& a) { a.Csucsok[1].Szin = 0x00654321; }},
      {"the edges' one colour", 0, [](tAlakzat& a) {
         for (tEl& edge : a.Elek) edge.Szin = 0x00654321;
       }},
      {"an edge to another vertex", 0, [](tAlakzat& a) { a.Elek[0].Csucs2 = 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tAlakzat a = Assorted();
    a.Elek[4].Szin = 0;
    a.SzinesElek = c.coloredEdges;
    a.CsucsokMutat = a.LapokMutat = 0;
    Solids({a});
    const std::unique_ptr<SceneDrawing> checked = CheckedDrawing();
    checked->DOpenGLRender(state, in, rci);
    checked->DOpenGLRender(state, in, rci);
    c.change(state.Current());
    EXPECT_DEATH(checked->DOpenGLRender(state, in, rci), "The lines kept of a solid differ from the solid");
  }
}

}  // namespace
