#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "main/drawing/LabelFont.h"
#include "main/drawing/LightTools.h"
#include "main/drawing/SceneInputs.h"
#include "model/ProjectState.h"
#include "scene/GLRenderContextInfo.h"

class SolidBuffers;
class TGLStateCache;

// The picture of the main scene, drawn from the project in each frame of
// either viewer: lights, axes, the dual dialog's sphere, every solid with
// its points, lines, faces and labels, and the previews of the element
// being edited. The solids' points, lines and faces are kept in buffer
// objects from frame to frame (SolidBuffers), written again when a solid's
// drawing stamp tells it changed, where the context has buffer objects;
// what a frame shows otherwise (labels, the element being edited) goes to
// OpenGL from arrays filled in the frame (VertexBatch), the rest in
// immediate mode. The window's DrawingWiring holds one; both viewers draw
// through it and share its label font and buffers.
//
// With VEXOR3D_TEST_BUFFERS set in the environment, every frame checks the
// kept arrays against the solids and stops the program where they differ.
class SceneDrawing {
 public:
  using GlyphSource = std::function<std::vector<LabelGlyph>(const LabelFontChoice&)>;
  explicit SceneDrawing(GlyphSource glyphs = RasterizeLabelGlyphs);
  ~SceneDrawing();

  // DOpenGL's render event, with the viewer's camera transform on the
  // model-view matrix. Capabilities the engine caches are switched through
  // rci.GLStates. Writes BetukeszletKesz, FenyPozFrissites and the ambient
  // colour's alpha. The label font is built when BetukeszletKesz is clear,
  // and again when the viewer's context has lost its lists.
  void DOpenGLRender(ProjectState& state, const SceneInputs& in, TRenderContextInfo& rci);

  LabelFont& Font() { return font_; }
  LightWorkPositions& WorkPositions() { return workPositions_; }

 private:
  class Frame;

  GlyphSource glyphs_;
  LabelFont font_;
  LightWorkPositions workPositions_;
  // By solid number, made as the solids are first drawn.
  std::vector<std::unique_ptr<SolidBuffers>> kept_;
  // Each solid's largest coordinates (the axes' lengths), by solid number,
  // with the stamp and vertex count they were found for.
  struct Largest {
    std::uint64_t Stamp = 0;
    std::size_t Vertices = 0;
    std::array<float, 3> Coordinates{};
  };
  std::vector<Largest> largest_;
  bool checked_;
};
