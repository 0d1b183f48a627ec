#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/scene/FakeGLContext.h"
#include "main/drawing/SceneDrawing.h"
#include "model/ProjectState.h"
#include "scene/GLStateCache.h"

// One corner a draw call took from the arrays, in client memory or in
// buffer objects: its primitive and the values of the arrays switched on
// (the normal empty while its array is off; the colour the one in force
// while its array is off).
struct DrawnCorner {
  GLenum Mode = 0;
  std::vector<double> Position, Color, Normal;
  bool FromBuffer = false;
};

// The recording call table, also keeping the bytes of every text drawn,
// every corner drawn from arrays (read as OpenGL reads them, at the draw
// call, from the buffer objects bound when the arrays were set) and handing
// out quadrics.
class DrawingCalls : public TGLFakeCalls {
 public:
  void EnableClientState(GLenum array) override {
    TGLFakeCalls::EnableClientState(array);
    Arrays[array].Enabled = true;
  }
  void DisableClientState(GLenum array) override {
    TGLFakeCalls::DisableClientState(array);
    Arrays[array].Enabled = false;
  }
  void VertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) override {
    TGLFakeCalls::VertexPointer(size, type, stride, pointer);
    Point(GL_VERTEX_ARRAY, size, type, stride, pointer);
  }
  void ColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) override {
    TGLFakeCalls::ColorPointer(size, type, stride, pointer);
    Point(GL_COLOR_ARRAY, size, type, stride, pointer);
  }
  void Color3f(GLfloat red, GLfloat green, GLfloat blue) override {
    TGLFakeCalls::Color3f(red, green, blue);
    ColorInForce = {red, green, blue, 1};
  }
  void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) override {
    TGLFakeCalls::Color4f(red, green, blue, alpha);
    ColorInForce = {red, green, blue, alpha};
  }
  void Color4fv(const GLfloat* v) override {
    TGLFakeCalls::Color4fv(v);
    ColorInForce = {v[0], v[1], v[2], v[3]};
  }
  void NormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer) override {
    TGLFakeCalls::NormalPointer(type, stride, pointer);
    Point(GL_NORMAL_ARRAY, 3, type, stride, pointer);
  }
  void DrawArrays(GLenum mode, GLint first, GLsizei count) override {
    TGLFakeCalls::DrawArrays(mode, first, count);
    for (GLint k = first; k < first + count; ++k) Take(mode, static_cast<std::size_t>(k));
  }
  void DrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) override {
    TGLFakeCalls::DrawElements(mode, count, type, indices);
    ASSERT_TRUE(type == GL_UNSIGNED_INT || type == GL_UNSIGNED_SHORT);
    const auto* index = static_cast<const unsigned char*>(indices);
    if (BoundBuffers[GL_ELEMENT_ARRAY_BUFFER] != 0) {
      index = BoundBufferAt(GL_ELEMENT_ARRAY_BUFFER, reinterpret_cast<std::uintptr_t>(indices));
      ASSERT_NE(index, nullptr) << "indexes past their buffer";
    }
    for (GLsizei k = 0; k < count; ++k)
      Take(mode, type == GL_UNSIGNED_INT ? reinterpret_cast<const GLuint*>(index)[k]
                                         : reinterpret_cast<const GLushort*>(index)[k]);
  }
  // The client-side arrays switched on, by their OpenGL names.
  std::vector<GLenum> ArraysOn() const {
    std::vector<GLenum> on;
    for (const auto& [name, array] : Arrays)
      if (array.Enabled) on.push_back(name);
    return on;
  }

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
  std::vector<DrawnCorner> Corners;
  int LiveQuadrics = 0;

 private:
  struct Array {
    bool Enabled = false;
    GLint Size = 0;
    // An address in client memory, or, with a buffer named, an offset
    // into its store.
    const float* Data = nullptr;
    GLuint Buffer = 0;
    std::size_t Stride = 0;  // in floats
  };
  void Point(GLenum array, GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    EXPECT_EQ(type, static_cast<GLenum>(GL_FLOAT));
    Array& a = Arrays[array];
    a.Size = size;
    a.Data = static_cast<const float*>(pointer);
    a.Buffer = BoundBuffers[GL_ARRAY_BUFFER];
    a.Stride = stride ? static_cast<std::size_t>(stride) / sizeof(float) : static_cast<std::size_t>(size);
  }
  std::vector<double> Read(GLenum array, std::size_t index) {
    const Array& a = Arrays[array];
    if (!a.Enabled) return {};
    const float* data = a.Data;
    if (a.Buffer != 0) {
      const std::vector<unsigned char>& store = Buffers.at(a.Buffer);
      const std::size_t offset = reinterpret_cast<std::uintptr_t>(a.Data) + index * a.Stride * sizeof(float);
      EXPECT_LE(offset + a.Size * sizeof(float), store.size()) << "a corner past its buffer";
      if (offset + a.Size * sizeof(float) > store.size()) return {};
      data = reinterpret_cast<const float*>(store.data() + reinterpret_cast<std::uintptr_t>(a.Data));
    }
    const float* at = data + index * a.Stride;
    return std::vector<double>(at, at + a.Size);
  }
  void Take(GLenum mode, std::size_t index) {
    EXPECT_TRUE(Arrays[GL_VERTEX_ARRAY].Enabled) << "a draw call without positions";
    std::vector<double> color = Arrays[GL_COLOR_ARRAY].Enabled ? Read(GL_COLOR_ARRAY, index) : CurrentColor();
    Corners.push_back({mode, Read(GL_VERTEX_ARRAY, index), std::move(color), Read(GL_NORMAL_ARRAY, index),
                       Arrays[GL_VERTEX_ARRAY].Buffer != 0});
  }
  // The colour in force as a three-part array gives it, when opaque.
  std::vector<double> CurrentColor() const {
    std::vector<double> color(ColorInForce.begin(), ColorInForce.end());
    if (color.back() == 1) color.pop_back();
    return color;
  }
  std::map<GLenum, Array> Arrays;
  // OpenGL's initial current colour.
  std::array<double, 4> ColorInForce{1, 1, 1, 1};
};

// Glyphs of one pixel: the drawing's own tests need no fonts.
inline std::vector<LabelGlyph> OnePixelGlyphs(const LabelFontChoice&) {
  return std::vector<LabelGlyph>(kGlyphListCount, LabelGlyph{1, 1, 0, 0, 1, {0x80}});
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
  tLap face;
  face.Csucsok = {1, 2, 3};
  face.Konvex = 1;
  face.NZ = 1;
  a.Lapok = {face};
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
    drawing.Font().OGLBetukeszlet(OnePixelGlyphs({}));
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
    gl.Corners.clear();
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

// The positions (or colours, normals) of the corners drawn as `mode`.
inline std::vector<std::vector<double>> CornersOf(const std::vector<DrawnCorner>& corners, GLenum mode,
                                                  std::vector<double> DrawnCorner::*value = &DrawnCorner::Position) {
  std::vector<std::vector<double>> values;
  for (const DrawnCorner& corner : corners)
    if (corner.Mode == mode) values.push_back(corner.*value);
  return values;
}

// The calls named `name`, as their argument lists.
inline std::vector<std::vector<double>> ArgsOf(const std::vector<TGLCall>& calls, const std::string& name) {
  std::vector<std::vector<double>> args;
  for (const TGLCall& call : calls)
    if (call.Name == name) args.push_back(call.Args);
  return args;
}
