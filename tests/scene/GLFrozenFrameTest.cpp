/*
 * Checks freezing a world buffer. Freeze reads the current picture back with glReadPixels, and
 * while the buffer is frozen each frame draws that picture with glDrawPixels instead of rendering
 * the scene, until Melt or the loss of the context. The fixture's drawing can call Freeze from
 * inside a frame, and OnChange is counted to see when melting asks for a new frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scene/GLDirectOpenGL.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

class FrozenFrameTest : public FakeFrameTest {
 protected:
  FrozenFrameTest() {
    world.ObjectTree().AppendChild(drawing);
    drawing->OnRender = [this](TObject*, TRenderContextInfo&) {
      gl.Record("OnRender");
      if (freezeWhileDrawing) buffer.Freeze();
    };
    buffer.AfterRender = [this](TObject*) { gl.Record("AfterRender"); };
    buffer.OnChange = [this](TObject*) { ++changes; };
  }

  TGLDirectOpenGL* drawing = new TGLDirectOpenGL(nullptr);
  bool freezeWhileDrawing = false;
  int changes = 0;
};

TEST_F(FrozenFrameTest, AFrozenBufferDrawsThePictureReadWhenFrozenInsteadOfTheScene) {
  Frame();
  gl.ClearLog();
  buffer.Freeze();
  ASSERT_TRUE(buffer.Frozen());
  const std::vector<TGLCall> read = gl.CallsNamed("glReadPixels");
  ASSERT_EQ(read.size(), 1u);
  // All arguments but the last are compared here; the last is the pixel storage, which must match
  // the one glDrawPixels receives below.
  EXPECT_EQ(std::vector<double>(read[0].Args.begin(), read[0].Args.end() - 1),
            (std::vector<double>{0, 0, 200, 100, GL_RGBA, GL_UNSIGNED_BYTE}));

  buffer.SetBackgroundColor(0x00336699);
  const std::vector<TGLCall> frozen = Frame();
  // This list is exact: a frozen frame clears to the current background, resets both matrices,
  // places the raster at the bottom-left, draws the stored pixels and swaps, with no OnRender or
  // AfterRender.
  EXPECT_EQ(CallNames(frozen), (std::vector<std::string>{"PlatformActivate", "glClearColor", "glClear", "glMatrixMode",
                                                     "glLoadIdentity", "glMatrixMode", "glLoadIdentity",
                                                     "glRasterPos2f", "glDrawPixels", "SwapBuffers",
                                                     "PlatformDeactivate"}));
  EXPECT_EQ(frozen[1].Args[0], 0x99 / 255.0f);  // cleared to today's background first
  EXPECT_EQ(frozen[7].Args, (std::vector<double>{-1, -1}));
  EXPECT_EQ(frozen[8].Args, (std::vector<double>{200, 100, GL_RGBA, GL_UNSIGNED_BYTE, read[0].Args.back()}));
  // Frozen frames leave the frame count at the one live frame.
  EXPECT_EQ(buffer.FrameCount(), 1);

  buffer.SetContextOptions(buffer.ContextOptions() | roNoSwapBuffers);
  const std::vector<std::string> unswapped = CallNames(Frame());
  EXPECT_EQ(std::count(unswapped.begin(), unswapped.end(), "glDrawPixels"), 1);
  EXPECT_EQ(std::count(unswapped.begin(), unswapped.end(), "SwapBuffers"), 0);

  const int before = changes;
  buffer.Melt();
  EXPECT_FALSE(buffer.Frozen());
  EXPECT_EQ(changes, before + 1);  // the viewer asks for a frame of the scene
  const std::vector<std::string> live = CallNames(Frame());
  EXPECT_EQ(std::count(live.begin(), live.end(), "OnRender"), 1);
  EXPECT_EQ(std::count(live.begin(), live.end(), "glDrawPixels"), 0);
}

TEST_F(FrozenFrameTest, NothingIsFrozenWithoutAContextOrWhileAFrameRenders) {
  // A Freeze from inside a rendering frame is ignored.
  freezeWhileDrawing = true;
  Frame();
  EXPECT_FALSE(buffer.Frozen());

  freezeWhileDrawing = false;
  buffer.Freeze();
  ASSERT_TRUE(buffer.Frozen());
  // The picture was the old context's: the new one draws the scene again.
  buffer.DestroyRenderingContext();
  EXPECT_FALSE(buffer.Frozen());
  // Without a context, Freeze does nothing, and the new context draws the scene again.
  buffer.Freeze();
  EXPECT_FALSE(buffer.Frozen());
  buffer.CreateRenderingContext(nullptr, true);
  const std::vector<std::string> frame = CallNames(Frame());
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "OnRender"), 1);

  const int before = changes;
  buffer.Melt();  // not frozen: nothing to melt
  EXPECT_EQ(changes, before);
}

}  // namespace
