#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "main/drawing/SceneDrawing.h"
#include "main/drawing/VertexBatch.h"
#include "scene/GLCalls.h"
#include "scene/GLStateCache.h"

// One frame of SceneDrawing: the frame's steps (SceneDrawing.cpp) and the
// pass over one solid (SolidDrawing.cpp). The solids' elements go through
// a vertex batch; every other call first draws what the batch holds.
class SceneDrawing::Frame {
 public:
  Frame(SceneDrawing& drawing, ProjectState& state, const SceneInputs& in, TRenderContextInfo& rci);

  void Draw();

 private:
  using Point = std::array<float, 3>;

  void Culling();
  void Lights();
  void LabelFontLists();
  void Axes();
  void Smoothing();
  void DualSphere();
  void Previews();
  void CleanUp();

  void Solid(int i);
  void Vertices(int i, const tAlakzat& a);
  void Edges(int i, const tAlakzat& a);
  void Faces(int i, const tAlakzat& a);
  void Face(int i, const tAlakzat& a, const tLap& lap);

  bool SolidShown(int i) const;
  bool AnyLight() const { return state_.Feny1.Be || state_.Feny2.Be; }
  // The coordinates drawn for a vertex: stored, or following the constant
  // being edited.
  Point Coordinates(const tCsucs& c) const;
  // Vertex `number` (1-based) of solid i as an edge end or face corner:
  // the vertex being modified follows UjCsucs.
  Point Corner(int i, const tAlakzat& a, int number) const;
  void ModelColor(TColor c);
  void PointSize(float size);
  void LineWidth(float width);
  void Lighting(bool on);
  void Label(const Point& anchor, std::string_view text);
  void NumberLabel(const Point& anchor, const std::vector<std::string>& labels, std::int32_t cimke, int index);
  void Alpha(bool on);

  SceneDrawing& drawing_;
  ProjectState& state_;
  const SceneInputs& in_;
  TGLStateCache& states_;
  TGLCalls& gl_;
  VertexBatch batch_{gl_};
  // 0.02 × the position of the camera the frame is drawn for.
  Point cimkeEltolas_{};
  // A constant is being edited with a good value: bound coordinates follow
  // it.
  bool konstansKovetes_ = false;
};

// Layer `folia` (1-based, 0 the base layer) is switched off. A number past
// the layer list counts as the base layer.
bool FoliaRejtett(const tAlakzat& a, std::uint8_t folia);
