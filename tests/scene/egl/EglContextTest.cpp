/*
 * Runs TGLEglContext on a software device. The tests cover list and texture sharing and their
 * handover when a context is destroyed, turning a pending OpenGL error into EOpenGLError, creation
 * through the context manager, offscreen size and capture, and the texture coordinate dispatch.
 * Each test activates its context before any GL() call and deactivates it at the end.
 */
#include <gtest/gtest.h>

#include "fixtures/scene/EglContext.h"
#include "scene/GLBitmap32.h"
#include "scene/GLContextHandles.h"
#include "scene/GLContextManager.h"
#include "scene/TexCoordDispatch.h"

namespace {

TEST(EglContext, AListOfADestroyedContextLivesOnInTheContextItSharedWith) {
  TGLEglContext first, second;
  first.CreateOnDevice(nullptr);
  second.CreateOnDevice(nullptr);
  // Sharing lets the second context use the first's names, which is what lets DestroyWithHandover
  // move the handles there.
  first.ShareListsWith(second);

  first.Activate();
  TGLListHandle list;
  TGLTextureHandle texture;
  list.AcquireName();
  texture.AcquireName();
  GL().NewList(list.Handle(), GL_COMPILE);
  GL().ClearColor(0.2f, 0.4f, 0.6f, 1);
  GL().EndList();
  GL().BindTexture(GL_TEXTURE_2D, texture.Handle());  // the name becomes a texture
  // Throws if OpenGL holds an error, so a setup failure shows up here and not in the later checks.
  RaisePendingGLError();
  const GLuint listName = list.Handle(), textureName = texture.Handle();
  first.Deactivate();

  // Moves the handles to the sharing context with their names unchanged.
  first.DestroyWithHandover();

  EXPECT_EQ(list.RenderingContext(), &second);
  EXPECT_EQ(texture.RenderingContext(), &second);
  EXPECT_EQ(list.Handle(), listName);
  second.Activate();
  EXPECT_TRUE(GL().IsList(listName));
  EXPECT_TRUE(GL().IsTexture(textureName));
  GL().CallList(listName);
  RaisePendingGLError();
  // Releasing through the handle now deletes the name in the second context.
  list.ReleaseName();
  EXPECT_FALSE(GL().IsList(listName));
  second.Deactivate();
}

TEST(EglContext, AnOpenGLErrorIsRaisedWithItsText) {
  TGLEglContext context;
  context.CreateOnDevice(nullptr);
  context.Activate();
  GL().Enable(0xFFFF);
  try {
    RaisePendingGLError();
    ADD_FAILURE() << "no error raised";
  } catch (const EOpenGLError& e) {
    EXPECT_STREQ(e.what(), "invalid enumerant");
  }
  // Raising the error also cleared it, so GetError then reports nothing.
  EXPECT_EQ(GL().GetError(), static_cast<GLenum>(GL_NO_ERROR));
  context.Deactivate();
}

TEST(EglContext, TheManagerMakesContextsOfTheRegisteredClass) {
  GLContextManager().RegisterContextClass(TGLEglContext::Class());
  const std::unique_ptr<TGLContext> context = GLContextManager().NewContext();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->ClassName(), "TGLEglContext");
  context->CreateOnDevice(nullptr);
  EXPECT_EQ(context->Acceleration(), TGLContextAccel::chaSoftware);  // llvmpipe
  context->Activate();
  EXPECT_TRUE(context->Calls().HasOpenGL11());
  context->Deactivate();
}

TEST(EglContext, AnOffscreenContextDrawsIntoAFrameOfExactlyItsSize) {
  TGLEglContext context;
  context.SetWantedDepthBits(24);
  context.CreateOffscreen(nullptr, 301, 200);
  context.Activate();
  TGLCalls& gl = GL();
  gl.Viewport(0, 0, 301, 200);
  // The channels 0x99, 0x66 and 0x33 read back as 153, 102 and 51.
  gl.ClearColor(0x99 / 255.0f, 0x66 / 255.0f, 0x33 / 255.0f, 0);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // A marker in the top row and one in the last column of the frame.
  gl.Enable(GL_SCISSOR_TEST);
  // With rows counted from the bottom, row 199 is the top row of a 200-row frame.
  gl.Scissor(0, 199, 4, 1);
  gl.ClearColor(1, 0, 0, 1);
  gl.Clear(GL_COLOR_BUFFER_BIT);
  gl.Scissor(300, 0, 1, 1);
  gl.ClearColor(0, 1, 0, 1);
  gl.Clear(GL_COLOR_BUFFER_BIT);
  gl.Disable(GL_SCISSOR_TEST);
  GLint depthBits = 0;
  gl.GetIntegerv(GL_DEPTH_BITS, &depthBits);

  TGLBitmap32 frame;
  frame.CaptureFrameBuffer(0, 0, 301, 200);
  TGLPixel32 lastColumn;
  // Reads column 300, the 301st, straight from the framebuffer to show the context is 301 pixels
  // wide.
  gl.ReadPixels(300, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &lastColumn);
  RaisePendingGLError();
  context.Deactivate();

  EXPECT_EQ(depthBits, 24);
  EXPECT_EQ(frame.Width(), 300);
  EXPECT_EQ(frame.Height(), 200);
  EXPECT_EQ(frame.RowPointer(0)[0], (TGLPixel32{153, 102, 51, 255}));  // no destination alpha
  EXPECT_EQ(frame.RowPointer(199)[0], (TGLPixel32{255, 0, 0, 255}));   // row 0 is the bottom
  EXPECT_EQ(lastColumn, (TGLPixel32{0, 255, 0, 255}));
}

TEST(EglContext, TheDispatchLeavesUnitZeroActive) {
  TGLEglContext context;
  context.CreateOnDevice(nullptr);
  context.Activate();
  TGLTexCoordDispatch& dispatch = TexCoordDispatch();
  // In dual mode the dispatch applies Enable to both texture units and then leaves unit zero
  // active.
  dispatch.UseDualMode();
  dispatch.Enable(GL_TEXTURE_2D);
  dispatch.EnableClientState(GL_TEXTURE_COORD_ARRAY);
  GLint active = 0, clientActive = 0;
  GL().GetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
  GL().GetIntegerv(GL_CLIENT_ACTIVE_TEXTURE_ARB, &clientActive);
  EXPECT_EQ(active, GL_TEXTURE0_ARB);
  EXPECT_EQ(clientActive, GL_TEXTURE0_ARB);
  GL().ActiveTextureARB(GL_TEXTURE0_ARB + 1);
  EXPECT_TRUE(GL().IsEnabled(GL_TEXTURE_2D));  // the second unit got it too
  GL().ActiveTextureARB(GL_TEXTURE0_ARB);
  RaisePendingGLError();
  dispatch.UseStandardMode();
  context.Deactivate();
}

}  // namespace
