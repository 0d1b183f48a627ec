#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "main/drawing/SceneDrawing.h"
#include "main/drawing/SolidBuffers.h"
#include "main/drawing/VertexBatch.h"
#include "main/drawing/ViewVolume.h"
#include "scene/GLCalls.h"
#include "scene/GLStateCache.h"

// One frame of SceneDrawing: the frame's steps (SceneDrawing.cpp) and the
// pass over one solid (SolidDrawing.cpp). A solid's elements are drawn from
// the arrays the drawing keeps of it (SolidBuffers), or, where the frame
// shows them otherwise (labels, the element being edited, a typed
// constant, the dual dialog's preview), go through a vertex batch; every
// other call first draws what the batch holds.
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
  // The arrays kept of solid i, or null when the frame draws it by itself.
  SolidBuffers* Kept(int i);
  void Vertices(int i, const tAlakzat& a, SolidBuffers* kept);
  void Edges(int i, const tAlakzat& a, SolidBuffers* kept);
  void Faces(int i, const tAlakzat& a, SolidBuffers* kept);
  void KeptFaces(const SolidBuffers::KeptChunks& faces);
  // Whether nothing of a kept chunk can light a pixel of the frame, its
  // points or lines `size` pixels wide.
  bool Unseen(const SolidBuffers::Kept& chunk, float size);
  // Draws `count` of a kept chunk's corners (of `stride` bytes) from
  // `first` on as `mode`, or, `indexed`, `count` of its indexes from
  // `first` on.
  void DrawKept(const SolidBuffers::Kept& chunk, GLsizei stride, GLenum mode, std::uint32_t first, std::uint32_t count,
                bool indexed = false, bool normals = false);
  // Hands what a kept chunk drew to the rasterizer at once: a software
  // OpenGL otherwise gathers a large solid's primitives, binned by screen
  // tile, until tens of MB of them wait at a time.
  void KeptChunkDrawn();
  // How the corners of a solid's faces are placed, settled once per solid:
  // the vertex being modified, and whether every corner sits where its
  // vertex is stored (no vertex being modified, no constant followed).
  struct FaceCornerStyle {
    FaceCornerStyle(const tAlakzat& solid, std::int32_t edited, bool followsNothing)
        : Solid(solid), Edited(edited), Stored(followsNothing && edited < 1) {}
    const tAlakzat& Solid;
    std::int32_t Edited;
    bool Stored;
  };
  // A face drawn as its outline (self-intersecting, highlighted or not
  // planar), and a concave face drawn as its triangles.
  void Outline(const FaceCornerStyle& style, const tLap& face);
  void Triangles(const FaceCornerStyle& style, const tLap& face);
  // Adds the corners of `count` vertex numbers of a face in place, in the
  // face's colour and with `normal` unless the solid gives each vertex its
  // own; numbers that name no vertex are left out. Returns how many it
  // added.
  std::uint32_t FaceCorners(const FaceCornerStyle& style, const std::int32_t* numbers, std::size_t count,
                            const Point& color, const Point& normal);

  bool SolidShown(int i) const;
  bool AnyLight() const { return state_.Feny1.Be || state_.Feny2.Be; }
  // The coordinates drawn for a vertex: stored, or following the constant
  // being edited. Inline, as Corner: a frame asks them for millions of
  // corners.
  Point Coordinates(const tCsucs& c) const {
    if (!followEditedConstant_) return {c.X, c.Y, c.Z};
    return FollowingConstant(c);
  }
  // A vertex's coordinates, those bound to the edited constant following it.
  Point FollowingConstant(const tCsucs& c) const;
  // Vertex c, numbered `number` (1-based), as an edge end or face corner:
  // the vertex being modified (`edited`) follows UjCsucs.
  Point Corner(const tCsucs& c, std::int32_t number, std::int32_t edited) const {
    if (number == edited) return {state_.UjCsucs.X, state_.UjCsucs.Y, state_.UjCsucs.Z};
    return Coordinates(c);
  }
  // The number of solid i's vertex being modified; 0, no vertex's, when i is
  // not the current solid.
  std::int32_t EditedVertex(int i) const;
  void ModelColor(TColor c);
  void PointSize(float size);
  void LineWidth(float width);
  void Lighting(bool on) {
    if (states_.IsEnabled(TGLState::stLighting) != on) SwitchLighting(on);
  }
  void SwitchLighting(bool on);
  void Label(const Point& anchor, std::string_view text);
  void NumberLabel(const Point& anchor, const std::vector<std::string>& labels, std::int32_t label, int index);
  void Alpha(bool on);

  SceneDrawing& drawing_;
  ProjectState& state_;
  const SceneInputs& in_;
  TGLStateCache& states_;
  TGLCalls& gl_;
  VertexBatch batch_{gl_};
  // 0.02 × the position of the camera the frame is drawn for.
  Point labelOffset_{};
  // A constant is being edited with a good value: bound coordinates follow
  // it.
  bool followEditedConstant_ = false;
  // The context can keep arrays in buffer objects; asked when a solid is
  // first drawn.
  std::optional<bool> keeps_;
  // What the frame shows of the solid being drawn; read when first asked.
  std::optional<ViewVolume> volume_;
};
