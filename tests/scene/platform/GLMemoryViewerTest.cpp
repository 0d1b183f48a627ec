/*
 * Renders the test scene off screen through a memory viewer and checks its size, its lazily made
 * context and its copy into a texture. The viewer makes its frame buffer at the first Render or
 * DrawFrame and drops it when its size changes. CaptureFrame then reads the frame just rendered.
 */
#include <gtest/gtest.h>

#include "fixtures/scene/ViewFillingQuad.h"
#include "scene/GLMaterial.h"
#include "scene/GLTexture.h"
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
  // DrawFrame makes the new 64 × 256 buffer just as Render does.
  viewer.DrawFrame(nullptr);
  frame = viewer.Buffer().CaptureFrame();
  EXPECT_EQ(frame->Width(), 64);
  EXPECT_EQ(frame->Height(), 256);
  // Centre of the narrower frame: column 64 / 2 = 32, row 128.
  EXPECT_EQ(PixelAt(*frame, 32, 128), ViewerTestScene::kQuadColor);
}

TEST(GLMemoryViewer, SizesBelowOneBecomeOne) {
  TGLMemoryViewer viewer(nullptr);
  // Negative, zero and one all come out as 1.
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
  // Deleting the camera clears the viewer's reference to it, so Render draws no scene frame.
  delete scene.camera;
  EXPECT_EQ(viewer.Camera(), nullptr);
  viewer.Render();
  EXPECT_EQ(scene.frames, 0);
}

TEST(GLMemoryViewer, CopyViewToTextureTakesTheWholeViewIntoTheTexture) {
  ViewerTestScene scene;
  TGLMemoryViewer viewer(nullptr);
  scene.LookThrough(viewer);
  viewer.SetWidth(128);
  viewer.SetHeight(64);
  TGLMaterial material(nullptr);
  TGLTexture& texture = material.Texture();
  texture.SetTextureMode(TGLTextureMode::tmReplace);
  texture.SetMinFilter(TGLMinFilter::miNearest);
  texture.SetMagFilter(TGLMagFilter::maNearest);
  texture.SetDisabled(false);
  viewer.CopyViewToTexture(texture);  // no context yet: nothing to copy
  EXPECT_FALSE(viewer.Buffer().HasRenderingContext());

  viewer.Render();
  // Copies the frame of the first Render: the quad on the scene's background.
  viewer.CopyViewToTexture(texture);
  // The copy drawn over the whole view, on another background.
  viewer.Buffer().SetBackgroundColor(clBlack);
  scene.drawing->OnRender = [&](TObject*, TRenderContextInfo& rci) {
    material.Apply(rci);
    DrawViewFillingQuad();
    material.UnApply(rci);
  };
  viewer.Render();
  const std::unique_ptr<TGLBitmap32> frame = viewer.Buffer().CaptureFrame();
  // The corners still hold the scene's background, not the new black, so the whole frame comes
  // from the copied texture.
  EXPECT_EQ(PixelAt(*frame, 64, 32), ViewerTestScene::kQuadColor);
  EXPECT_EQ(PixelAt(*frame, 0, 0), ViewerTestScene::kBackgroundPixel);
  EXPECT_EQ(PixelAt(*frame, 127, 63), ViewerTestScene::kBackgroundPixel);
  // Querying the texture needs the viewer's context to be current, so it is activated around the
  // calls.
  viewer.Buffer().RenderingContext()->Activate();
  GLint width = 0, height = 0;
  GL().BindTexture(GL_TEXTURE_2D, texture.Handle());
  GL().GetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  GL().GetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  viewer.Buffer().RenderingContext()->Deactivate();
  // The texture takes the view's 128 × 64 exactly.
  EXPECT_EQ(width, 128);
  EXPECT_EQ(height, 64);
}

// A memory viewer that asks its frame buffer for a stencil buffer itself.
class StencilMemoryViewer : public TGLMemoryViewer {
 public:
  using TGLMemoryViewer::TGLMemoryViewer;
  int depthBitsSeen = 0;

 protected:
  void PrepareRenderingContext(TGLContext& context) override {
    // Records what the buffer wanted before this override changes anything.
    depthBitsSeen = context.WantedDepthBits();
    context.SetWantedStencilBits(8);
  }
};

TEST(GLMemoryViewer, TheViewersOwnPreparationHasTheLastWordOnItsContext) {
  GLint stencilBits[2] = {-1, -1};
  TGLMemoryViewer plain(nullptr);
  StencilMemoryViewer stencilled(nullptr);
  // The buffer's 16-bit depth precision shows up as 16 wanted depth bits in the override.
  stencilled.Buffer().SetDepthPrecision(TGLDepthPrecision::dp16bits);
  int i = 0;
  for (TGLMemoryViewer* viewer : {&plain, static_cast<TGLMemoryViewer*>(&stencilled)}) {
    viewer->Render();
    TGLContext& context = *viewer->Buffer().RenderingContext();
    context.Activate();
    GL().GetIntegerv(GL_STENCIL_BITS, &stencilBits[i++]);
    context.Deactivate();
  }
  // The plain viewer gets no stencil buffer; only the override asks for one.
  EXPECT_EQ(stencilBits[0], 0);
  EXPECT_EQ(stencilBits[1], 8);
  EXPECT_EQ(stencilled.depthBitsSeen, 16);  // after the buffer's own settings
}

}  // namespace
