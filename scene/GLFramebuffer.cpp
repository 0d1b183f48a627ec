/*
 * Builds an off-screen frame buffer object from renderbuffers in the current context: always a
 * colour buffer, plus one shared buffer for depth and/or stencil. Create leaves the frame buffer
 * bound. Delete releases the handles it holds and zeroes them.
 */
#include "scene/GLFramebuffer.h"

#include "scene/base/EngineErrors.h"

bool TGLFramebuffer::Supported(TGLCalls& gl) { return gl.HasExtension("GL_ARB_framebuffer_object"); }

TGLFramebuffer TGLFramebuffer::Create(TGLCalls& gl, const TFormat& format) {
  TGLFramebuffer fb;
  gl.GenFramebuffers(1, &fb.framebuffer_);
  gl.BindFramebuffer(GL_FRAMEBUFFER, fb.framebuffer_);
  gl.GenRenderbuffers(1, &fb.colorBuffer_);
  gl.BindRenderbuffer(GL_RENDERBUFFER, fb.colorBuffer_);
  gl.RenderbufferStorage(GL_RENDERBUFFER, format.alpha ? GL_RGBA8 : GL_RGB8, format.width, format.height);
  gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fb.colorBuffer_);
  // One packed renderbuffer serves both. With stencil it is depth24-stencil8 and attached as
  // stencil, and also as depth when depth is wanted; with stencil alone its depth part stays
  // unattached.
  if (format.depth || format.stencil) {
    gl.GenRenderbuffers(1, &fb.depthStencilBuffer_);
    gl.BindRenderbuffer(GL_RENDERBUFFER, fb.depthStencilBuffer_);
    gl.RenderbufferStorage(GL_RENDERBUFFER, format.stencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24, format.width,
                           format.height);
    if (format.depth)
      gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fb.depthStencilBuffer_);
    if (format.stencil)
      gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, fb.depthStencilBuffer_);
  }
  gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
  if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    fb.Delete(gl);
    throw EEngineError("Unabled to create pbuffer.");
  }
  return fb;
}

void TGLFramebuffer::Bind(TGLCalls& gl) const { gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void TGLFramebuffer::Delete(TGLCalls& gl) {
  // A zero handle means Create made no depth/stencil buffer.
  if (depthStencilBuffer_) gl.DeleteRenderbuffers(1, &depthStencilBuffer_);
  gl.DeleteRenderbuffers(1, &colorBuffer_);
  gl.DeleteFramebuffers(1, &framebuffer_);
  framebuffer_ = colorBuffer_ = depthStencilBuffer_ = 0;
}
