#pragma once
#include "scene/platform/GLNonVisualViewer.h"

// A viewer that renders off-screen, into a frame buffer of exactly Width ×
// Height pixels made at its first Render (and again after a structural
// change); CaptureFrame of its buffer reads the frame.
class TGLMemoryViewer : public TGLNonVisualViewer {
 public:
  using TGLNonVisualViewer::TGLNonVisualViewer;

  void Render(TGLBaseSceneObject* baseObject = nullptr);
  // The same as Render.
  void DrawFrame(TGLBaseSceneObject* baseObject) override { Render(baseObject); }
};
