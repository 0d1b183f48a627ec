#pragma once
#include <array>

#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/GLWorld.h"
#include "scene/GLWorldBuffer.h"

// A world drawn off-screen on Mesa's software OpenGL, without a window
// system: one direct-render object at the origin, drawn by its OnRender,
// and a camera at `eye` aimed at it, rendering into a buffer of the given
// size, background and lighting.
class OffscreenWorld {
 public:
  OffscreenWorld(int width, int height, const std::array<float, 3>& eye, TColor background, bool lighting);

  TGLWorld world{nullptr};
  TGLWorldBuffer buffer{nullptr};
  TGLDirectOpenGL* dopengl = new TGLDirectOpenGL(nullptr);
  TGLCamera* camera = new TGLCamera(nullptr);
};
