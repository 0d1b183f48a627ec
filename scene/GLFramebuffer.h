#pragma once
#include "scene/GLCalls.h"

// The render target of an off-screen context: a frame buffer object of
// exactly the asked size, with 8-bit colour (alpha only when destination
// alpha is wanted), a 24-bit depth buffer when depth is wanted and an 8-bit
// stencil buffer when stencil is wanted. Every operation needs its context
// current.
class TGLFramebuffer {
 public:
  struct TFormat {
    int width = 0;
    int height = 0;
    bool alpha = false;
    bool depth = true;
    bool stencil = false;
  };

  // Whether the context can make frame buffer objects.
  static bool Supported(TGLCalls& gl);
  // Makes and binds the frame buffer; EEngineError "Unabled to create
  // pbuffer." when OpenGL refuses it (nothing is left behind).
  static TGLFramebuffer Create(TGLCalls& gl, const TFormat& format);

  // Draws and reads go to this frame buffer.
  void Bind(TGLCalls& gl) const;
  void Delete(TGLCalls& gl);

 private:
  GLuint framebuffer_ = 0;
  GLuint colorBuffer_ = 0;
  GLuint depthStencilBuffer_ = 0;
};
