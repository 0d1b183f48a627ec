#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/drawing/SceneDrawing.h"
#include "model/ProjectState.h"
#include "scene/GLStateCache.h"
#include "tests/support/scene/FakeGLContext.h"

// The recording call table, also keeping the bytes of every text drawn and
// handing out quadrics.
class DrawingCalls : public TGLFakeCalls {
 public:
  void CallLists(GLsizei n, GLenum type, const GLvoid* lists) override {
    TGLFakeCalls::CallLists(n, type, lists);
    Texts.emplace_back(static_cast<const char*>(lists), static_cast<std::size_t>(n));
  }
  GLUquadric* NewQuadric() override {
    TGLFakeCalls::NewQuadric();
    ++LiveQuadrics;
    return reinterpret_cast<GLUquadric*>(&LiveQuadrics);
  }
  void DeleteQuadric(GLUquadric* quad) override {
    TGLFakeCalls::DeleteQuadric(quad);
    --LiveQuadrics;
  }
  std::vector<std::string> Texts;
  int LiveQuadrics = 0;
};

// Glyphs of one pixel: the drawing's own tests need no fonts.
inline std::vector<LabelGlyph> OnePixelGlyphs(const LabelFontChoice&) {
  return std::vector<LabelGlyph>(kBetuListaSzam, LabelGlyph{1, 1, 0, 0, 1, {0x80}});
}

// A solid of three vertices at (1,0,0), (0,1,0), (0,0,1) with its three
// edges and the one face through them, everything shown but the labels.
inline tAlakzat TriangleSolid() {
  tAlakzat a;
  a.Csucsok = {tCsucs{}, tCsucs{}, tCsucs{}};
  for (int j = 0; j < 3; ++j) {
    tCsucs& c = a.Csucsok[static_cast<std::size_t>(j)];
    (j == 0 ? c.X : j == 1 ? c.Y : c.Z) = 1;
    c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
    c.ElojelX = c.ElojelY = c.ElojelZ = '+';
  }
  a.Elek = {{1, 2}, {2, 3}, {3, 1}};
  tLap lap;
  lap.Csucsok = {1, 2, 3};
  lap.Konvex = 1;
  lap.NZ = 1;
  a.Lapok = {lap};
  a.Lathato = a.CsucsokMutat = a.ElekMutat = a.LapokMutat = 1;
  a.CsucsMeretAlak = 6;
  a.ElVastagsagAlak = 2;
  return a;
}

// A frame of the drawing on the recording table, with the engine's state
// cache of a fresh buffer (depth test, lighting and face culling on, as the
// buffer's defaults leave them).
class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    context.CreateOnDevice(nullptr);
    context.Activate();
    rci.GLStates = &states;
    for (TGLState s : {TGLState::stDepthTest, TGLState::stLighting, TGLState::stCullFace}) states.EnableCached(s);
    drawing.Betukeszlet().OGLBetukeszlet(OnePixelGlyphs({}));
    state.BetukeszletKesz = true;
    state.FenyPozFrissites = false;
  }
  ~DrawingTest() override { context.Deactivate(); }

  // Adds solids and makes the first current.
  void Solids(std::vector<tAlakzat> solids) {
    state.Alakzatok = std::move(solids);
    state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
    state.AktAlakzat = 0;
  }

  const std::vector<TGLCall>& Frame() {
    gl.ClearLog();
    gl.Texts.clear();
    drawing.DOpenGLRender(state, in, rci);
    return gl.Log();
  }

  DrawingCalls gl;
  TGLFakeContext context{gl, 1};
  TGLStateCache states;
  TRenderContextInfo rci;
  ProjectState state;
  SceneInputs in;
  SceneDrawing drawing{OnePixelGlyphs};
};

// The calls named `name`, as their argument lists.
inline std::vector<std::vector<double>> ArgsOf(const std::vector<TGLCall>& calls, const std::string& name) {
  std::vector<std::vector<double>> args;
  for (const TGLCall& call : calls)
    if (call.Name == name) args.push_back(call.Args);
  return args;
}
