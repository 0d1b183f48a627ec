#include <gtest/gtest.h>

#include "scene/platform/GLMemoryViewer.h"
#include "tests/scene/platform/ViewerTestScene.h"

namespace {

TEST(GLMemoryViewer, RendersOffScreenIntoAFrameOfItsSizeThatCaptureSees) {
  ViewerTestScene scene;
  TGLMemoryViewer viewer(nullptr);
  scene.LookThrough(viewer);
  ASSERT_EQ(viewer.Width(), 256);
  ASSERT_EQ(viewer.Height(), 256);
  EXPECT_FALSE(viewer.Buffer().HasRenderingContext());  // made at the first Render

  viewer.Render();
  ASSERT_TRUE(viewer.Buffer().HasRenderingContext());
  std::unique_ptr<TGLBitmap32> frame = viewer.Buffer().CaptureFrame();
  ASSERT_EQ(frame->Width(), 256);
  ASSERT_EQ(frame->Height(), 256);
  EXPECT_EQ(PixelAt(*frame, 128, 128), ViewerTestScene::kQuadColor);
  EXPECT_EQ(PixelAt(*frame, 0, 0), ViewerTestScene::kBackgroundPixel);
  EXPECT_EQ(PixelAt(*frame, 255, 255), ViewerTestScene::kBackgroundPixel);
  EXPECT_EQ(scene.frames, 1);

  viewer.SetWidth(64);  // a new frame buffer at the next Render
  EXPECT_FALSE(viewer.Buffer().HasRenderingContext());
  viewer.DrawFrame(nullptr);
  frame = viewer.Buffer().CaptureFrame();
  EXPECT_EQ(frame->Width(), 64);
  EXPECT_EQ(frame->Height(), 256);
  EXPECT_EQ(PixelAt(*frame, 32, 128), ViewerTestScene::kQuadColor);
}

TEST(GLMemoryViewer, SizesBelowOneBecomeOne) {
  TGLMemoryViewer viewer(nullptr);
  for (const int size : {-10, 0, 1}) {
    viewer.SetWidth(size);
    viewer.SetHeight(size);
    EXPECT_EQ(viewer.Width(), 1) << size;
    EXPECT_EQ(viewer.Height(), 1) << size;
  }
  viewer.Render();  // no camera: a cleared frame of 1 × 1
  EXPECT_TRUE(viewer.Buffer().HasRenderingContext());
}

TEST(GLMemoryViewer, AFreedCameraLeavesTheViewerWithoutOne) {
  ViewerTestScene scene;
  TGLMemoryViewer viewer(nullptr);
  scene.LookThrough(viewer);
  delete scene.camera;
  EXPECT_EQ(viewer.Camera(), nullptr);
  viewer.Render();
  EXPECT_EQ(scene.frames, 0);
}

}  // namespace
