#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>
#include <ostream>

#include "scene/GLBitmap32.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/GLWorld.h"

// A scene as the application has it: a direct-render object at the origin,
// drawn every frame, whose drawing is a square of side 2 in kQuadColor
// facing +Z, and a camera at (0, 0, 10) aimed at it. Frames are counted.
struct ViewerTestScene {
  static constexpr TGLPixel32 kQuadColor = {255, 128, 0, 255};
  static constexpr TColor kBackground = 0x00503020;
  static constexpr TGLPixel32 kBackgroundPixel = {0x20, 0x30, 0x50, 255};

  ViewerTestScene() {
    world.ObjectTree().AppendChild(drawing);
    world.CameraTree().AppendChild(camera);
    camera->Position().AssignPointXYZ(0, 0, 10);
    camera->SetTargetObject(drawing);
    drawing->SetUseBuildList(false);
    drawing->OnRender = [this](TObject*, TRenderContextInfo&) {
      ++frames;
      if (extraDrawing) extraDrawing();
      DrawQuad();
    };
  }

  static void DrawQuad() {
    TGLCalls& gl = GL();
    gl.Color3f(kQuadColor.r / 255.0f, kQuadColor.g / 255.0f, kQuadColor.b / 255.0f);
    gl.Begin(GL_QUADS);
    gl.Vertex3f(-1, -1, 0);
    gl.Vertex3f(1, -1, 0);
    gl.Vertex3f(1, 1, 0);
    gl.Vertex3f(-1, 1, 0);
    gl.End();
  }

  // Lighting off, as the application draws; the background kBackground.
  template <class Viewer>
  void LookThrough(Viewer& viewer) {
    viewer.Buffer().SetLighting(false);
    viewer.Buffer().SetBackgroundColor(kBackground);
    viewer.SetCamera(camera);
  }

  TGLWorld world{nullptr};
  TGLDirectOpenGL* drawing = new TGLDirectOpenGL(nullptr);
  TGLCamera* camera = new TGLCamera(nullptr);
  // Runs before the square in each frame.
  std::function<void()> extraDrawing;
  int frames = 0;
};

inline void PrintTo(const TGLPixel32& pixel, std::ostream* out) {
  *out << "(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", " << int(pixel.a) << ")";
}

inline const TGLPixel32& PixelAt(const TGLBitmap32& frame, int x, int yFromBottom) {
  return frame.RowPointer(yFromBottom)[x];
}

// Draws the frames asked for so far: Qt asks for one by a posted event.
inline void DrawAskedFrames() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// Qt draws a repaint() at once only when a frame's time has passed since
// the window's last frame; a sooner one waits for the next frame.
inline void LetAFrameTimePass(const QWidget& widget) {
  QTest::qSleep(static_cast<int>(1000 / widget.screen()->refreshRate()) + 1);
}

// Deletes what waits for the next turn of the event loop to go: a
// full-screen viewer's window that ended.
inline void DeleteRetiredWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline void ShowAndWait(QWidget& widget) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}
