/*
 * Freezes the buffer by reading the current picture into memory, then draws that picture in place
 * of the scene until Melt. The reads and draws use a frame guard without the rendering flag, so
 * the context is deactivated however they end.
 */
#include <utility>
#include <vector>

#include "scene/GLWorldBufferGuards.h"

void TGLWorldBuffer::Freeze() {
  if (!context_ || rendering_) return;
  TFrameGuard frame(*this, false);
  frame.Activate(*context_);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  GL().ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  freezeWidth_ = width_;
  freezeHeight_ = height_;
  freezePixels_ = std::move(pixels);
  frozen_ = true;
}

void TGLWorldBuffer::Melt() {
  if (!frozen_) return;
  frozen_ = false;
  freezePixels_ = {};
  PropagateChange(this);
}

void TGLWorldBuffer::RenderFrozenFrame(const TVector& background) {
  TFrameGuard frame(*this, false);
  frame.Activate(*context_);
  TGLCalls& gl = GL();
  gl.ClearColor(background[0], background[1], background[2], background[3]);
  ClearBuffers(gl);
  // With both matrices set to identity, raster position (-1, -1) is the viewport's bottom-left
  // corner. The picture keeps the size it was frozen at, whatever the viewport's size is now.
  gl.MatrixMode(GL_PROJECTION);
  gl.LoadIdentity();
  gl.MatrixMode(GL_MODELVIEW);
  gl.LoadIdentity();
  // The picture's bottom-left pixel at the viewport's bottom-left corner.
  gl.RasterPos2f(-1, -1);
  gl.DrawPixels(freezeWidth_, freezeHeight_, GL_RGBA, GL_UNSIGNED_BYTE, freezePixels_.data());
  if (!(contextOptions_ & roNoSwapBuffers)) context_->SwapBuffers();
  frame.Deactivate();
}
