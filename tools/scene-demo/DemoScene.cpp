/*
 * Builds the demo world: a direct-render object that draws a 2x2 square each frame, and a camera
 * at z=10 aimed at it. ShowIn hands the camera to a viewer and turns left-button drags into
 * orbits. lastX_ and lastY_ carry the previous mouse point from the press through each move.
 */
#include "tools/scene-demo/DemoScene.h"

#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"

namespace {

// Degrees the camera turns per pixel the mouse moves.
constexpr float kOrbitSpeed = 0.5f;

void DrawSquare() {
  TGLCalls& gl = GL();
  gl.Color3f(DemoScene::kSquareColor[0], DemoScene::kSquareColor[1], DemoScene::kSquareColor[2]);
  gl.Begin(GL_QUADS);
  gl.Vertex3f(-1, -1, 0);
  gl.Vertex3f(1, -1, 0);
  gl.Vertex3f(1, 1, 0);
  gl.Vertex3f(-1, 1, 0);
  gl.End();
}

}  // namespace

DemoScene::DemoScene() : square_(new TGLDirectOpenGL(nullptr)), camera_(new TGLCamera(nullptr)) {
  world_.ObjectTree().AppendChild(square_);
  world_.CameraTree().AppendChild(camera_);
  // With build lists off, OnRender draws the square every frame.
  square_->SetUseBuildList(false);
  square_->OnRender = [](TObject*, TRenderContextInfo&) { DrawSquare(); };
  camera_->Position().AssignPointXYZ(0, 0, 10);
  camera_->SetTargetObject(square_);
}

void DemoScene::ShowIn(TGLWorldViewer& viewer) {
  TGLWorldBuffer& buffer = viewer.Buffer();
  buffer.SetBackgroundColor(kBackground);
  buffer.SetLighting(false);
  // The square's back shows too when the camera has orbited behind it.
  buffer.SetFaceCulling(false);
  viewer.SetCamera(camera_);
  viewer.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) {
    lastX_ = x;
    lastY_ = y;
  };
  viewer.OnMouseMove = [this](TShiftState shift, int x, int y) {
    // Moves without the left button neither orbit nor update the last point.
    if (!(shift & ssLeft)) return;
    // Vertical motion feeds the first angle and horizontal motion the second, so a 10-pixel drag
    // to the right turns by 5 degrees.
    camera_->OrbitTarget(kOrbitSpeed * static_cast<float>(y - lastY_), kOrbitSpeed * static_cast<float>(x - lastX_));
    // Storing the point makes each move turn by its own delta, not by the total since the press.
    lastX_ = x;
    lastY_ = y;
  };
}
