#include "main/drawing/LabelFont.h"

#include <string>

#include "platform/core/Cp1250.h"
#include "scene/GLContext.h"

bool LabelFont::IsBuilt() const { return listBase_ != 0 && GL().IsList(listBase_); }

void LabelFont::OGLBetukeszlet(const std::vector<LabelGlyph>& glyphs) {
  TGLCalls& gl = GL();
  // Lists of a list space that is gone have numbers another list may own now.
  if (IsBuilt()) gl.DeleteLists(listBase_, kGlyphListCount);
  listBase_ = gl.GenLists(kGlyphListCount);
  if (listBase_ == 0) return;
  // The rows of a glyph are packed to the byte; a list takes its pixels when
  // it is compiled.
  GLint alignment = 4;
  gl.GetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t i = 0; i < glyphs.size() && i < kGlyphListCount; ++i) {
    const LabelGlyph& g = glyphs[i];
    gl.NewList(listBase_ + static_cast<GLuint>(i), GL_COMPILE);
    gl.Bitmap(g.Width, g.Height, g.XOrig, g.YOrig, g.Advance, 0, g.Bits.empty() ? nullptr : g.Bits.data());
    gl.EndList();
  }
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void LabelFont::OGLSzoveg(std::string_view text) const {
  if (text.empty() || listBase_ == 0) return;
  std::string bytes = cp1250::FromUtf8(text);
  for (char& c : bytes)
    if (static_cast<unsigned char>(c) < kFirstGlyphCode) c = '?';
  TGLCalls& gl = GL();
  gl.PushMatrix();
  gl.PushAttrib(GL_LIST_BIT);
  gl.ListBase(listBase_ - kFirstGlyphCode);
  gl.CallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
  gl.PopAttrib();
  gl.PopMatrix();
}
