/*
 * Builds the off-screen test world on the EGL context and wires the object, camera and buffer
 * together.
 */
#include "tests/support/scene/OffscreenWorld.h"

#include "scene/GLContextManager.h"
#include "tests/support/scene/EglContext.h"

OffscreenWorld::OffscreenWorld(int width, int height, const std::array<float, 3>& eye, TColor background,
                               bool lighting) {
  // The comma expression registers the EGL context class once per process, when the first world is
  // made.
  static const bool registered = (GLContextManager().RegisterContextClass(TGLEglContext::Class()), true);
  (void)registered;
  world.ObjectTree().AppendChild(dopengl);
  world.CameraTree().AppendChild(camera);
  camera->Position().AssignPointXYZ(eye[0], eye[1], eye[2]);
  // The camera aims at the direct-render object, which stays at the origin.
  camera->SetTargetObject(dopengl);
  buffer.SetViewportSize(width, height);
  buffer.SetLighting(lighting);
  buffer.SetBackgroundColor(background);
  buffer.CreateRenderingContext(nullptr, true);
  buffer.AssignCamera(camera);
}
