#pragma once
#include <functional>
#include <vector>

#include "main/drawing/LabelFont.h"
#include "main/drawing/LightTools.h"
#include "main/drawing/SceneInputs.h"
#include "model/ProjectState.h"
#include "scene/GLRenderContextInfo.h"

class TGLStateCache;

// The picture of the main scene, drawn straight from the project in each
// frame of either viewer: lights, axes, the dual dialog's sphere, every
// solid with its points, lines, faces and labels, and the previews of the
// element being edited. The solids' elements go to OpenGL from arrays
// filled in the same frame (VertexBatch), so nothing is kept that an edit
// could leave stale; the rest is drawn in immediate mode. The window owns
// one; both viewers draw through it and share its label font.
class SceneDrawing {
 public:
  using GlyphSource = std::function<std::vector<LabelGlyph>(const LabelFontChoice&)>;
  explicit SceneDrawing(GlyphSource glyphs = RasterizeLabelGlyphs) : glyphs_(std::move(glyphs)) {}

  // DOpenGL's render event, with the viewer's camera transform on the
  // model-view matrix. Capabilities the engine caches are switched through
  // rci.GLStates. Writes BetukeszletKesz, FenyPozFrissites and the ambient
  // colour's alpha. The label font is built when BetukeszletKesz is clear,
  // and again when the viewer's context has lost its lists.
  void DOpenGLRender(ProjectState& state, const SceneInputs& in, TRenderContextInfo& rci);

  LabelFont& Betukeszlet() { return font_; }
  FenyMunkaPozok& MunkaPozok() { return munka_; }

 private:
  class Frame;

  GlyphSource glyphs_;
  LabelFont font_;
  FenyMunkaPozok munka_;
};
