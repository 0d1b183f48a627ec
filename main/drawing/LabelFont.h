#pragma once
#include <string_view>
#include <vector>

#include "main/drawing/LabelGlyphs.h"
#include "scene/GLCalls.h"

// The label font as 224 display lists, one bitmap per character code 32..255,
// made in the current context; the viewers share one list space, so both draw
// with the same lists.
class LabelFont {
 public:
  // The first of the 224 lists; 0 while none are built.
  GLuint BetuListaAlap() const { return listBase_; }
  // The lists exist in the current context's list space: a viewer that got
  // a new context (and list space) has lost them.
  bool IsBuilt() const;

  // Deletes the lists built before, while they exist, and builds one list
  // per glyph (the 224 of RasterizeLabelGlyphs).
  void OGLBetukeszlet(const std::vector<LabelGlyph>& glyphs);
  // Draws UTF-8 text at the current raster position in the current colour,
  // one list per Windows-1250 byte. Bytes below 32 have no list of their own
  // (their numbers belong to other lists), so they are drawn as '?'.
  // Nothing for an empty text or before the lists are built.
  void OGLSzoveg(std::string_view text) const;

 private:
  GLuint listBase_ = 0;
};
