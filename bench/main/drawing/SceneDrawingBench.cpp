#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <memory>
#include <vector>

#include "fixtures/model/GeneratedSolids.h"
#include "fixtures/scene/EglSurfaceless.h"
#include "fixtures/scene/FakeGLContext.h"
#include "fixtures/scene/OffscreenWorld.h"
#include "main/drawing/SceneDrawing.h"
#include "model/geometry/Normals.h"
#include "platform/core/HeapReuse.h"
#include "scene/GLStateCache.h"

// One frame of the main scene off-screen on Mesa's software OpenGL, 800 ×
// 600: a sphere of triangular faces with its vertices and edges, labels off
// and on; beside it the same triangles drawn from one vertex buffer with one
// draw call, what OpenGL costs with no filling of arrays at all. Every frame ends with glFinish, so the rasteriser's work counts.
namespace {

// The entry points of vertex buffers, which the engine's call table does
// not carry.
struct BufferCalls {
  BufferCalls() {
    Finish = reinterpret_cast<decltype(Finish)>(EglProcAddress("glFinish"));
    GenBuffers = reinterpret_cast<decltype(GenBuffers)>(EglProcAddress("glGenBuffers"));
    BindBuffer = reinterpret_cast<decltype(BindBuffer)>(EglProcAddress("glBindBuffer"));
    BufferData = reinterpret_cast<decltype(BufferData)>(EglProcAddress("glBufferData"));
    DeleteBuffers = reinterpret_cast<decltype(DeleteBuffers)>(EglProcAddress("glDeleteBuffers"));
  }
  void(GLAPIENTRY* Finish)();
  void(GLAPIENTRY* GenBuffers)(GLsizei, GLuint*);
  void(GLAPIENTRY* BindBuffer)(GLenum, GLuint);
  void(GLAPIENTRY* BufferData)(GLenum, std::ptrdiff_t, const void*, GLenum);
  void(GLAPIENTRY* DeleteBuffers)(GLsizei, const GLuint*);
};

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "drawing_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  return *app;
}

// A sphere of radius 2 cut into `rings` × `segments` quads, each split
// into two triangles: 2 · rings · segments faces, numbered and coloured.
tAlakzat Sphere(int rings, int segments, bool labels) {
  tAlakzat a;
  const auto index = [&](int r, int s) { return r * segments + s % segments + 1; };
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const double theta = M_PI * r / rings, phi = 2 * M_PI * s / segments;
      tCsucs c;
      c.X = static_cast<float>(2 * std::sin(theta) * std::cos(phi));
      c.Y = static_cast<float>(2 * std::cos(theta));
      c.Z = static_cast<float>(2 * std::sin(theta) * std::sin(phi));
      c.NX = c.X / 2, c.NY = c.Y / 2, c.NZ = c.Z / 2;
      c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
      a.Csucsok.push_back(c);
    }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const int v00 = index(r, s), v01 = index(r, s + 1), v10 = index(r + 1, s), v11 = index(r + 1, s + 1);
      a.Elek.push_back({v00, v01});
      a.Elek.push_back({v00, v10});
      a.Elek.push_back({v01, v10});
      for (const std::array<int, 3>& t : {std::array<int, 3>{v00, v10, v01}, std::array<int, 3>{v01, v10, v11}}) {
        tLap face;
        face.Csucsok = {t[0], t[1], t[2]};
        face.Konvex = 1;
        face.Szin = static_cast<TColor>(0x00406080 + a.Lapok.size() % 64);
        const tCsucs& c = a.Csucsok[static_cast<std::size_t>(t[0] - 1)];
        face.NX = c.NX, face.NY = c.NY, face.NZ = c.NZ;
        a.Lapok.push_back(face);
      }
    }
  a.Lathato = a.CsucsokMutat = a.ElekMutat = a.LapokMutat = 1;
  a.CsucsCimkeMutat = a.ElCimkeMutat = a.LapCimkeMutat = labels;
  a.CsucsMeretAlak = 4;
  a.ElVastagsagAlak = 1;
  a.AlapCsucsSzin = 0x0080FFFF;
  return a;
}

class Scene {
 public:
  explicit Scene(tAlakzat solid) {
    state.Alakzatok = {std::move(solid)};
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
    state.Feny1 = {1, 5, 5, 5, 0.5f, {1, 1, 1, 1}};
    in.Font = {"DejaVu Sans", 12, false, false};
    in.VertexLabelColor = in.EdgeLabelColor = in.FaceLabelColor = 0x00FFFFFF;
    dopengl->OnRender = [this](TObject*, TRenderContextInfo& rci) { drawing.DOpenGLRender(state, in, rci); };
    Frame();
  }
  ~Scene() {
    if (vbo_) {
      buffer.RenderingContext()->Activate();
      calls.DeleteBuffers(1, &vbo_);
      buffer.RenderingContext()->Deactivate();
    }
  }

  void Frame() {
    buffer.RenderFrame();
    buffer.RenderingContext()->Activate();
    calls.Finish();
    buffer.RenderingContext()->Deactivate();
  }

  // From now on each frame draws the faces' triangles from one vertex
  // buffer (position, normal and colour per corner) with one draw call, in
  // the state the scene drawing gives its faces.
  void UseVertexBuffer() {
    const tAlakzat& a = state.Alakzatok[0];
    std::vector<float> data;
    for (const tLap& face : a.Lapok)
      for (std::int32_t number : face.Csucsok) {
        const tCsucs& c = a.Csucsok[static_cast<std::size_t>(number - 1)];
        data.insert(data.end(), {c.X, c.Y, c.Z, face.NX, face.NY, face.NZ, (face.Szin & 0xFF) * 0.004f,
                                 (face.Szin >> 8 & 0xFF) * 0.004f, (face.Szin >> 16 & 0xFF) * 0.004f});
      }
    corners_ = static_cast<GLsizei>(data.size() / 9);
    buffer.RenderingContext()->Activate();
    calls.GenBuffers(1, &vbo_);
    calls.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    calls.BufferData(GL_ARRAY_BUFFER, static_cast<std::ptrdiff_t>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
    calls.BindBuffer(GL_ARRAY_BUFFER, 0);
    buffer.RenderingContext()->Deactivate();
    dopengl->OnRender = [this](TObject*, TRenderContextInfo& rci) {
      TGLCalls& gl = GL();
      rci.GLStates->EnableCached(TGLState::stDepthTest);
      rci.GLStates->EnableCached(TGLState::stNormalize);
      rci.GLStates->EnableCached(TGLState::stColorMaterial);
      rci.GLStates->EnableCached(TGLState::stLighting);
      gl.Enable(GL_LIGHT0);
      calls.BindBuffer(GL_ARRAY_BUFFER, vbo_);
      gl.EnableClientState(GL_VERTEX_ARRAY);
      gl.EnableClientState(GL_NORMAL_ARRAY);
      gl.EnableClientState(GL_COLOR_ARRAY);
      const GLsizei stride = 9 * sizeof(float);
      gl.VertexPointer(3, GL_FLOAT, stride, nullptr);
      gl.NormalPointer(GL_FLOAT, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
      gl.ColorPointer(3, GL_FLOAT, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
      gl.DrawArrays(GL_TRIANGLES, 0, corners_);
      gl.DisableClientState(GL_VERTEX_ARRAY);
      gl.DisableClientState(GL_NORMAL_ARRAY);
      gl.DisableClientState(GL_COLOR_ARRAY);
      calls.BindBuffer(GL_ARRAY_BUFFER, 0);
    };
  }

  BufferCalls calls;
  // The application first: the label font is drawn with its fonts.
  QGuiApplication& application = Application();
  OffscreenWorld offscreen{800, 600, {3, 4, 8}, 0, true};
  TGLWorldBuffer& buffer = offscreen.buffer;
  TGLDirectOpenGL* const dopengl = offscreen.dopengl;
  ProjectState state;
  SceneInputs in;
  SceneDrawing drawing;

 private:
  GLuint vbo_ = 0;
  GLsizei corners_ = 0;
};

// rings × segments for 2 000, 20 000 and 200 000 faces.
std::pair<int, int> Grid(int faces) {
  switch (faces) {
    case 2'000:
      return {20, 50};
    case 20'000:
      return {100, 100};
    default:
      return {200, 500};
  }
}

// Our frame: points, lines and faces (range(1) = 1: with every label).
void BM_SceneFrame(benchmark::State& st) {
  const auto [rings, segments] = Grid(static_cast<int>(st.range(0)));
  Scene scene(Sphere(rings, segments, st.range(1) != 0));
  for (auto _ : st) scene.Frame();
  st.counters["faces"] = static_cast<double>(st.range(0));
}
BENCHMARK(BM_SceneFrame)
    ->ArgsProduct({{2'000, 20'000}, {0, 1}})
    ->Args({200'000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Our frame of the faces alone, the same triangles as the vertex buffer.
void BM_SceneFrameFacesOnly(benchmark::State& st) {
  const auto [rings, segments] = Grid(static_cast<int>(st.range(0)));
  tAlakzat solid = Sphere(rings, segments, false);
  solid.CsucsokMutat = solid.ElekMutat = 0;
  Scene scene(std::move(solid));
  for (auto _ : st) scene.Frame();
}
BENCHMARK(BM_SceneFrameFacesOnly)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same triangles from one vertex buffer, one draw call.
void BM_VertexBufferFrame(benchmark::State& st) {
  const auto [rings, segments] = Grid(static_cast<int>(st.range(0)));
  Scene scene(Sphere(rings, segments, false));
  scene.UseVertexBuffer();
  scene.Frame();
  for (auto _ : st) scene.Frame();
}
BENCHMARK(BM_VertexBufferFrame)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start-up's test solid: a million quads in bands of four colours, its
// vertices shown, lit by one light, on a call table that draws nothing.
void BM_SceneFill(benchmark::State& st) {
  Application();
  TGLFakeCalls gl;
  gl.Recording = false;
  TGLFakeContext context{gl, 1};
  context.CreateOnDevice(nullptr);
  context.Activate();
  TGLStateCache states;
  TRenderContextInfo rci;
  rci.GLStates = &states;
  ProjectState state;
  state.Alakzatok = {fixtures::BandedTorus(static_cast<int>(st.range(0)))};
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  state.Feny1 = {1, 5, 5, 5, 0.5f, {1, 1, 1, 1}};
  NormalisokSzamitasa(state, 0);
  SceneInputs in;
  SceneDrawing drawing;
  for (auto _ : st) drawing.DOpenGLRender(state, in, rci);
  context.Deactivate();
  st.counters["faces"] = static_cast<double>(st.range(0));
}
BENCHMARK(BM_SceneFill)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The frames are drawn on the heap the program has.
int main(int argc, char** argv) {
  SetUpProgramHeap(argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
