#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/model/GeneratedSolids.h"
#include "fixtures/scene/OffscreenWorld.h"
#include "main/drawing/FrameCapture.h"
#include "main/drawing/SceneDrawing.h"
#include "model/geometry/Normals.h"

namespace {

// The torus of quadrilaterals in four colours with two of each face's sides
// as edges, in colours of their own, and colours of its own at its
// vertices.
tAlakzat EdgedTorus(int faces) {
  tAlakzat a = fixtures::BandedTorus(faces);
  for (std::size_t f = 0; f < a.Lapok.size(); f += 2) {
    const std::vector<std::int32_t>& corners = a.Lapok[f].Csucsok;
    a.Elek.push_back({corners[0], corners[1], static_cast<TColor>(0x00FF8000 + f % 200)});
    a.Elek.push_back({corners[1], corners[2], 0x0000FFFF});
  }
  for (std::size_t v = 0; v < a.Csucsok.size(); ++v) a.Csucsok[v].Szin = static_cast<TColor>(0x00204060 * (v % 5));
  a.CsucsMeretAlak = 4;
  a.ElVastagsagAlak = 2;
  a.AlapCsucsSzin = 0x0080FFFF;
  return a;
}

// Every label shown and empty: nothing of them lights a pixel, and the frame
// draws each element by itself, as it draws labelled elements.
void EmptyLabels(tAlakzat& a) {
  a.CsucsCimkeMutat = a.ElCimkeMutat = a.LapCimkeMutat = 1;
  a.CsucsCimkek = a.ElCimkek = a.LapCimkek = {""};
  for (tCsucs& c : a.Csucsok) c.Cimke = 1;
  for (tEl& e : a.Elek) e.Cimke = 1;
  for (tLap& l : a.Lapok) l.Cimke = 1;
}

// The main scene on Mesa's software OpenGL, 320 × 240, the camera above the
// torus: each frame drawn once from the arrays the drawing keeps and once
// by the frame's own pass over the elements.
class KeptSolidsOnOpenGL : public ::testing::Test, protected OffscreenWorld {
 protected:
  KeptSolidsOnOpenGL() : OffscreenWorld(320, 240, {4, -22, 18}, 0, false) {
    state.FenyPozFrissites = false;
    state.Feny1 = {1, 20, -10, 30, 0.5f, {1, 1, 1, 1}};
    state.Feny2 = {0, -25, 5, 5, 1, {0.3f, 0.5f, 1, 1}};
    state.KornyezetiFeny = {0.2f, 0.2f, 0.2f, 1};
    in.Font = {"DejaVu Sans", 12, false, false};
  }

  FrameImage Render(SceneDrawing& drawing, ProjectState& project) {
    dopengl->OnRender = [&](TObject*, TRenderContextInfo& rci) { drawing.DOpenGLRender(project, in, rci); };
    buffer.RenderFrame();
    return CaptureFrame(buffer);
  }
  // The pixels of the kept arrays' frame (drawn twice: as the arrays are
  // written, and from the arrays kept), and the count of lit ones; fails
  // where the frame's own pass lights any pixel otherwise.
  void ExpectKeptFrameAsDrawnByItself() {
    SceneDrawing kept;
    const FrameImage written = Render(kept, state);
    const FrameImage again = Render(kept, state);
    ProjectState labelled = state;
    for (tAlakzat& a : labelled.Alakzatok) EmptyLabels(a);
    SceneDrawing byItself;
    const FrameImage reference = Render(byItself, labelled);
    ASSERT_EQ(reference.Pixels.size(), written.Pixels.size());
    std::size_t lit = 0, differing = 0, differingAgain = 0;
    for (std::size_t k = 0; k < reference.Pixels.size(); ++k) {
      lit += (reference.Pixels[k] & 0xFFFFFF) != 0;
      differing += reference.Pixels[k] != written.Pixels[k];
      differingAgain += reference.Pixels[k] != again.Pixels[k];
    }
    EXPECT_GT(lit, reference.Pixels.size() / 8) << "the solids cover the view";
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(differingAgain, 0u);
  }

  ProjectState state;
  SceneInputs in;
};

TEST_F(KeptSolidsOnOpenGL, KeptArraysLightThePixelsOfTheFramesOwnPass) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&, SceneInputs&)> set;
  };
  const Case cases[] = {
      {"lit faces, points and lines", [](ProjectState&, SceneInputs&) {}},
      {"coloured elements, smooth shading, both lights",
       [](ProjectState& s, SceneInputs&) {
         tAlakzat& a = s.Alakzatok[0];
         a.SzinesCsucsok = a.SzinesElek = a.SzinesLapok = a.SimaArnyalas = 1;
         s.Feny2.Be = 1;
       }},
      {"unlit, back faces culled",
       [](ProjectState& s, SceneInputs&) {
         s.Feny1.Be = 0;
         s.LapRajzolasMod = 1;
       }},
      {"outlined, concave and hidden faces, smoothed points and lines",
       [](ProjectState& s, SceneInputs& in) {
         tAlakzat& a = s.Alakzatok[0];
         a.Foliak = {{0, "hidden"}};
         for (std::size_t f = 0; f < a.Lapok.size(); f += 7) a.Lapok[f].Kiemelt = 1;
         for (std::size_t f = 3; f < a.Lapok.size(); f += 11) a.Lapok[f].Folia = 1;
         for (std::size_t f = 5; f < a.Lapok.size(); f += 13) {
           tLap& face = a.Lapok[f];
           const std::vector<std::int32_t> c = face.Csucsok;
           face.Konvex = 0;
           face.Haromszogek = {{c[0], c[1], c[2], face.NX, face.NY, face.NZ}, {c[0], c[2], c[3], 0, 0, 1}};
         }
         for (std::size_t v = 0; v < a.Csucsok.size(); v += 3) a.Csucsok[v].Folia = 1;
         in.SmoothPoints = in.SmoothLines = true;
         in.SolidEdgeWidth = 3;
       }},
      {"a torus of several chunks half out of view, its wide points and lines across the view's edge",
       [](ProjectState& s, SceneInputs&) {
         tAlakzat& a = s.Alakzatok[0];
         a = EdgedTorus(40000);
         for (tCsucs& c : a.Csucsok) c.X += 14;
         a.CsucsMeretAlak = 9;
         a.ElVastagsagAlak = 5;
         NormalisokSzamitasa(s, 0);
       }},
      {"a second solid moved by its animation step",
       [](ProjectState& s, SceneInputs&) {
         tAlakzat second = EdgedTorus(800);
         second.AnimLepesek.resize(1);
         second.AnimAllapotok.resize(1);
         second.AnimAllapotok[0].Eltolas = {3, 2, 1};
         s.Alakzatok.push_back(std::move(second));
         s.AlakzatSzam = 2;
         s.AnimElokeszitve = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.Alakzatok = {EdgedTorus(3000)};
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
    state.LapRajzolasMod = 0;
    state.AnimElokeszitve = false;
    state.Feny1.Be = 1;
    state.Feny2.Be = 0;
    in = SceneInputs();
    in.Font = {"DejaVu Sans", 12, false, false};
    NormalisokSzamitasa(state, 0);
    c.set(state, in);
    for (int i = 1; i < state.AlakzatSzam; ++i) NormalisokSzamitasa(state, i);
    ExpectKeptFrameAsDrawnByItself();
  }
}

}  // namespace
