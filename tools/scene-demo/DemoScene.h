#pragma once
#include "scene/GLWorld.h"
#include "scene/platform/GLWorldViewer.h"

class TGLCamera;
class TGLDirectOpenGL;

// The demo's scene: one square in kSquareColor at the origin, drawn by a
// direct-render object every frame, on kBackground, and a camera 10 units
// in front of it that orbits the square while the left button is dragged.
class DemoScene {
 public:
  // Opaque orange and dark blue.
  static constexpr float kSquareColor[3] = {1.0f, 128 / 255.0f, 0.0f};
  static constexpr TColor kBackground = 0x00503020;

  DemoScene();

  // The viewer shows the scene and orbits its camera.
  void ShowIn(TGLWorldViewer& viewer);

 private:
  TGLWorld world_{nullptr};
  TGLDirectOpenGL* square_;
  TGLCamera* camera_;
  int lastX_ = 0;
  int lastY_ = 0;
};
