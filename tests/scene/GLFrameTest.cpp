/*
 * Checks, against a fake OpenGL that logs every call, how a world buffer renders one frame of a
 * scene: the order of its steps and events, the light, fog and alpha switches it sends, and how it
 * recovers when the drawing throws, raises a GL error or leaves the model-view stack unbalanced.
 * It also covers a missing camera, build lists, context creation, viewport sizes and frame
 * capture. The fixture puts one direct-OpenGL drawing into the scene and records the buffer's
 * events in the same log as the GL calls, so one list of names shows how the two interleave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "scene/GLDirectOpenGL.h"
#include "scene/GLLightSource.h"
#include "scene/TexCoordDispatch.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

// Whether `wanted` occurs in `calls` in this order, other calls between.
bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& wanted) {
  // Each search starts just past the previous match, so the names must appear in the given order;
  // for example, calls {a, x, b} hold {a, b} but not {b, a}. An empty `wanted` always passes.
  auto at = calls.begin();
  for (const std::string& name : wanted) {
    at = std::find(at, calls.end(), name);
    if (at == calls.end()) return false;
    ++at;
  }
  return true;
}

// Keeps only glEnable and glDisable calls, in log order, so a test can compare a frame's state
// switches exactly while ignoring the rest of the frame.
std::vector<TGLCall> Switches(const std::vector<TGLCall>& calls) {
  std::vector<TGLCall> switches;
  for (const TGLCall& call : calls)
    if (call.Name == "glEnable" || call.Name == "glDisable") switches.push_back(call);
  return switches;
}

class FrameTest : public FakeFrameTest {
 protected:
  FrameTest() {
    // The drawing joins the object tree here, so every frame in these tests renders it and its
    // OnRender shows up in the log.
    world.ObjectTree().AppendChild(drawing);
    drawing->OnRender = [this](TObject*, TRenderContextInfo&) {
      gl.Record("OnRender");
      // The throw comes after the record, so a test sees that the drawing ran and can then check
      // how the buffer unwinds the frame.
      if (throwFromOnRender) throw std::runtime_error("drawing failed");
    };
    buffer.BeforeRender = [this](TObject*) { gl.Record("BeforeRender"); };
    buffer.PostRender = [this](TObject*) { gl.Record("PostRender"); };
    buffer.AfterRender = [this](TObject*) { gl.Record("AfterRender"); };
  }

  TGLDirectOpenGL* drawing = new TGLDirectOpenGL(nullptr);
  bool throwFromOnRender = false;
};

TEST_F(FrameTest, AFrameRunsItsStepsInOrder) {
  const std::vector<std::string> frame = CallNames(Frame());
  // Only the relative order is checked, and other calls may come between. PlatformDeactivate comes
  // before AfterRender, so that event runs after the context is released.
  EXPECT_TRUE(InOrder(frame, {"PlatformActivate", "glLightModelfv", "glClearColor", "glClear", "glMatrixMode",
                              "glFrustum", "gluLookAt", "BeforeRender", "glGetIntegerv", "OnRender", "glAlphaFunc",
                              "PostRender", "SwapBuffers", "PlatformDeactivate", "AfterRender"}));
  // After the frame, the buffer has counted it and is neither rendering nor holding its context
  // active.
  EXPECT_EQ(buffer.FrameCount(), 1);
  EXPECT_FALSE(buffer.Rendering());
  EXPECT_FALSE(buffer.RenderingContext()->IsActive());
}

TEST_F(FrameTest, EveryLightSlotWithoutALightIsSwitchedOffEachFrame) {
  const std::vector<TGLCall> frame = Frame();
  std::vector<TGLCall> expected;
  // Without lights, a frame switches off all eight slots, GL_LIGHT0 to GL_LIGHT0 + 7, and then
  // fog.
  for (GLenum i = 0; i < 8; ++i) expected.push_back({"glDisable", {double(GL_LIGHT0 + i)}});
  expected.push_back({"glDisable", {GL_FOG}});
  // The second frame repeats only these: the defaults are cached.
  EXPECT_EQ(Switches(Frame()), expected);
  // Only the first frame turns the alpha test on, for the frames after it.
  expected.push_back({"glEnable", {GL_ALPHA_TEST}});
  EXPECT_EQ(Switches(frame), expected);
}

TEST_F(FrameTest, AShiningLightIsSetUpInItsSlotAndAnotherSwitchedOff) {
  auto* lamp = new TGLLightSource(nullptr);
  auto* off = new TGLLightSource(nullptr);
  world.ObjectTree().AppendChild(lamp);
  world.ObjectTree().AppendChild(off);
  lamp->Position().AssignPointXYZ(1, 2, 3);
  lamp->SetLightStyle(TLightStyle::lsOmni);
  off->SetShining(false);
  const std::vector<TGLCall> frame = Frame();
  const std::vector<TGLCall> switches = Switches(frame);
  // The shining lamp gets GL_LIGHT0 and is switched on. The light that does not shine is not
  // switched on, so GL_LIGHT1 and GL_LIGHT2 are both switched off.
  EXPECT_EQ(switches[0], (TGLCall{"glEnable", {GL_LIGHT0}}));
  EXPECT_EQ(switches[1], (TGLCall{"glDisable", {GL_LIGHT1}}));
  EXPECT_EQ(switches[2], (TGLCall{"glDisable", {GL_LIGHT2}}));
  const std::vector<TGLCall> floats = gl.CallsNamed("glLightf");
  // An omni light sends a spot cutoff of 180 and a constant attenuation of 1.
  EXPECT_EQ(floats[0], (TGLCall{"glLightf", {GL_LIGHT0, GL_SPOT_CUTOFF, 180}}));
  EXPECT_EQ(floats[1], (TGLCall{"glLightf", {GL_LIGHT0, GL_CONSTANT_ATTENUATION, 1}}));
  EXPECT_EQ(gl.CallsNamed("glLightfv").size(), 4u);  // position and three colours
}

TEST_F(FrameTest, EventsRunInOrderAndAfterRenderChangesAskForNoFrame) {
  int changes = 0;
  buffer.OnChange = [&](TObject*) { ++changes; };
  buffer.ViewerBeforeRender = [this](TObject*) { gl.Record("ViewerBeforeRender"); };
  // AfterRender runs while Rendering() is still true, and the camera move made inside it must not
  // raise OnChange.
  buffer.AfterRender = [this](TObject*) {
    gl.Record("AfterRender");
    EXPECT_TRUE(buffer.Rendering());
    camera->ShiftAlongUp(1);
  };
  EXPECT_TRUE(InOrder(CallNames(Frame()),
                      {"ViewerBeforeRender", "BeforeRender", "OnRender", "PostRender", "SwapBuffers", "AfterRender"}));
  EXPECT_EQ(changes, 0);
  buffer.AfterRender = nullptr;
  Frame();  // rebuilds the camera's matrix, so that the next move notifies
  // With AfterRender gone, two moves after a fresh frame raise a single OnChange: only the first
  // move after the rebuild notifies.
  camera->ShiftAlongUp(1);
  camera->ShiftAlongUp(1);
  EXPECT_EQ(changes, 1);
}

TEST_F(FrameTest, TheBuffersUpdateLockDefersItsChange) {
  int changes = 0;
  buffer.OnChange = [&](TObject*) { ++changes; };
  // Between BeginUpdate and EndUpdate, two background changes and a camera move raise nothing;
  // EndUpdate then raises one OnChange for all three.
  buffer.BeginUpdate();
  buffer.SetBackgroundColor(clRed);
  camera->ShiftAlongUp(1);
  buffer.SetBackgroundColor(clRed);
  EXPECT_EQ(changes, 0);
  buffer.EndUpdate();
  EXPECT_EQ(changes, 1);
  buffer.SetBackgroundColor(clRed);  // unchanged
  EXPECT_EQ(changes, 1);
}

TEST_F(FrameTest, AfterAThrowingDrawingTheNextFrameRenders) {
  throwFromOnRender = true;
  EXPECT_THROW(Frame(), std::runtime_error);
  // The exception passes out of Frame, yet the frame is ended: rendering is cleared, the context
  // is deactivated and every glPushMatrix has its glPopMatrix.
  EXPECT_FALSE(buffer.Rendering());
  EXPECT_FALSE(buffer.RenderingContext()->IsActive());
  EXPECT_EQ(gl.CallsNamed("glPushMatrix").size(), gl.CallsNamed("glPopMatrix").size());

  throwFromOnRender = false;
  EXPECT_TRUE(InOrder(CallNames(Frame()), {"OnRender", "SwapBuffers", "AfterRender"}));
}

TEST_F(FrameTest, AnOpenGLErrorEndsTheFrameAndTheNextOneRenders) {
  // A queued GL_INVALID_ENUM makes the frame throw EOpenGLError, which must leave the buffer ready
  // for the next frame.
  drawing->OnRender = [this](TObject*, TRenderContextInfo&) { gl.PendingErrors = {GL_INVALID_ENUM}; };
  EXPECT_THROW(Frame(), EOpenGLError);
  EXPECT_FALSE(buffer.Rendering());
  EXPECT_FALSE(buffer.RenderingContext()->IsActive());
  drawing->OnRender = nullptr;
  EXPECT_TRUE(InOrder(CallNames(Frame()), {"SwapBuffers", "AfterRender"}));
}

TEST_F(FrameTest, APushedModelViewMatrixIsTheFramesUntilPopped) {
  TMatrix moved = VectorGeometry::IdentityHmgMatrix;
  moved[3] = {1, 2, 3, 1};
  TMatrix placed{}, pushed{}, popped{};
  // Records the model-view matrix the drawing sees through the render context before, during and
  // after a push.
  drawing->OnRender = [&](TObject*, TRenderContextInfo& rci) {
    placed = *rci.modelViewMatrix;
    buffer.PushModelViewMatrix(moved);
    pushed = *rci.modelViewMatrix;
    buffer.PopModelViewMatrix();
    popped = *rci.modelViewMatrix;
  };
  const std::vector<TGLCall> frame = Frame();
  // The push loads the pushed matrix with one glLoadMatrixf inside a GL push/pop pair, the pop
  // restores the drawing's own matrix, and all of it happens before PostRender.
  EXPECT_EQ(pushed, moved);
  EXPECT_EQ(popped, placed);
  const std::vector<TGLCall> loads = gl.CallsNamed("glLoadMatrixf");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_TRUE(InOrder(CallNames(frame), {"glPushMatrix", "glLoadMatrixf", "glPopMatrix", "PostRender", "SwapBuffers"}));
}

TEST_F(FrameTest, AnUnbalancedModelViewStackFailsTheFrameAndTheNextOneRenders) {
  // Three unbalanced sequences: one push too many, a pop with nothing pushed, and two pushes with
  // only one pop.
  const std::vector<std::pair<std::string, std::function<void()>>> drawings = {
      {"push", [this] { buffer.PushModelViewMatrix(VectorGeometry::IdentityHmgMatrix); }},
      {"pop", [this] { buffer.PopModelViewMatrix(); }},
      {"push push pop",
       [this] {
         buffer.PushModelViewMatrix(VectorGeometry::IdentityHmgMatrix);
         buffer.PushModelViewMatrix(VectorGeometry::IdentityHmgMatrix);
         buffer.PopModelViewMatrix();
       }},
  };
  for (const auto& [name, draw] : drawings) {
    // The init-capture binds a plain reference to the element. A lambda cannot capture a
    // structured binding itself before C++20. The reference stays valid because `drawings`
    // outlives the loop.
    drawing->OnRender = [&draw = draw](TObject*, TRenderContextInfo&) { draw(); };
    try {
      Frame();
      ADD_FAILURE() << name << ": no failure";
    } catch (const EAssertionFailed& failure) {
      EXPECT_STREQ(failure.what(), "Unbalance Push/PopModelViewMatrix.") << name;
    }
    // Even after the assertion, the GL push and pop counts match, and a balanced frame then runs
    // without throwing.
    EXPECT_EQ(gl.CallsNamed("glPushMatrix").size(), gl.CallsNamed("glPopMatrix").size()) << name;
    drawing->OnRender = nullptr;
    EXPECT_NO_THROW(Frame()) << name;
  }
}

TEST_F(FrameTest, AFrameAskedForInsideAFrameIsIgnored) {
  drawing->OnRender = [this](TObject*, TRenderContextInfo&) {
    gl.Record("OnRender");
    // A RenderFrame call from inside the drawing returns without drawing, so OnRender runs once
    // and the frame count stays at 1.
    buffer.RenderFrame();
  };
  const std::vector<std::string> frame = CallNames(Frame());
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "OnRender"), 1);
  EXPECT_EQ(buffer.FrameCount(), 1);
}

TEST_F(FrameTest, WithoutACameraTheFrameIsClearedAndSwapped) {
  // Without a camera, the frame still clears, runs its events and swaps, but it skips the
  // projection and the scene.
  buffer.AssignCamera(nullptr);
  const std::vector<std::string> frame = CallNames(Frame());
  EXPECT_TRUE(InOrder(frame, {"glClear", "BeforeRender", "PostRender", "SwapBuffers", "AfterRender"}));
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "OnRender"), 0);
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "glFrustum"), 0);

  // roNoSwapBuffers drops the swap, and roStencilBuffer adds GL_STENCIL_BUFFER_BIT to the single
  // glClear.
  buffer.SetContextOptions(roNoSwapBuffers | roStencilBuffer);
  Frame();
  EXPECT_EQ(gl.CallsNamed("SwapBuffers").size(), 0u);
  EXPECT_EQ(gl.CallsNamed("glClear"),
            (std::vector<TGLCall>{{"glClear", {GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT}}}));
}

TEST_F(FrameTest, TheBackgroundIsTheButtonFaceColourUntilSet) {
  Frame();
  // Until a background is set, the clear colour is clBtnFace converted with an alpha of 1.
  const TVector face = ColorToVector(clBtnFace, 1);
  EXPECT_EQ(gl.CallsNamed("glClearColor"), (std::vector<TGLCall>{{"glClearColor", {face[0], face[1], face[2], 1}}}));
  buffer.SetBackgroundColor(0x00336699);
  Frame();
  // Setting 0x00336699 makes the first clear argument 0x99 / 255, so the colour's lowest byte
  // becomes the red component.
  EXPECT_EQ(gl.CallsNamed("glClearColor")[0].Args[0], 0x99 / 255.0f);
}

TEST_F(FrameTest, TheDirectDrawingGetsTheStandardTextureCoordinates) {
  // BeforeRender switches the dispatch to null mode, yet the direct drawing still sees
  // tcmStandard.
  buffer.BeforeRender = [](TObject*) { TexCoordDispatch().UseNullMode(); };
  TGLTexCoordMode mode = TGLTexCoordMode::tcmNone;
  drawing->OnRender = [&](TObject*, TRenderContextInfo&) { mode = TexCoordDispatch().Mode(); };
  Frame();
  EXPECT_EQ(mode, TGLTexCoordMode::tcmStandard);
}

TEST_F(FrameTest, UseBuildListCompilesOnceUntilTheStructureChanges) {
  int drawn = 0;
  drawing->OnRender = [&](TObject*, TRenderContextInfo&) { ++drawn; };
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(drawn, 3);

  // With a build list, three frames add only one draw, and one glCallList is logged.
  drawing->SetUseBuildList(true);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(drawn, 4);
  EXPECT_EQ(gl.CallsNamed("glCallList").size(), 1u);

  // Turning on blending, and changing a colour owned by the drawing, each make the next frame draw
  // it again.
  drawing->SetBlend(true);
  Frame();
  EXPECT_EQ(drawn, 5);
  TGLColor colour(drawing);  // a colour of the object rebuilds its drawing too
  colour.SetBlue(1);
  Frame();
  EXPECT_EQ(drawn, 6);
}

TEST_F(FrameTest, CreationPreparesTheContextAndANewContextStartsFromOpenGLsDefaults) {
  int structural = 0;
  buffer.OnStructuralChange = [&](TObject*) { ++structural; };
  // Setting the same depth precision twice counts once, so the four setters raise
  // OnStructuralChange three times.
  buffer.SetDepthPrecision(TGLDepthPrecision::dp16bits);
  buffer.SetDepthPrecision(TGLDepthPrecision::dp16bits);
  buffer.SetContextOptions(roDoubleBuffer | roStencilBuffer | roDestinationAlpha);
  buffer.SetColorDepth(TGLColorDepth::cd16bits);
  EXPECT_EQ(structural, 3);

  gl.ClearLog();
  // The new context takes those settings: 16 depth and colour bits, 8 stencil and alpha bits, and
  // options equal to ctxDoubleBuffer alone.
  buffer.CreateRenderingContext(nullptr, false);
  const TGLContext& context = *buffer.RenderingContext();
  EXPECT_EQ(context.WantedDepthBits(), 16);
  EXPECT_EQ(context.WantedColorBits(), 16);
  EXPECT_EQ(context.WantedStencilBits(), 8);
  EXPECT_EQ(context.WantedAlphaBits(), 8);
  EXPECT_EQ(context.Options(), ctxDoubleBuffer);
  const std::vector<TGLCall> switches = Switches(gl.Log());
  // Creating the context also enables the depth test and sets the viewport to the fixture's 200 by
  // 100.
  EXPECT_NE(std::find(switches.begin(), switches.end(), TGLCall{"glEnable", {GL_DEPTH_TEST}}), switches.end());
  EXPECT_EQ(gl.CallsNamed("glViewport"), (std::vector<TGLCall>{{"glViewport", {0, 0, 200, 100}}}));
}

TEST_F(FrameTest, ViewportSizesBelowOneBecomeOne) {
  // Zero and negative sizes become 1, both in the buffer and in glViewport.
  buffer.SetViewportSize(0, -5);
  EXPECT_EQ(buffer.Width(), 1);
  EXPECT_EQ(buffer.Height(), 1);
  EXPECT_EQ(gl.CallsNamed("glViewport"), (std::vector<TGLCall>{{"glViewport", {0, 0, 1, 1}}}));
}

TEST_F(FrameTest, ACapturedFrameIsReadOnlyThroughACamera) {
  // A width of 301 gives a 300-wide image read with one glReadPixels.
  buffer.SetViewportSize(301, 200);
  gl.ClearLog();
  std::unique_ptr<TGLBitmap32> image = buffer.CaptureFrame();
  EXPECT_EQ(image->Width(), 300);
  EXPECT_EQ(gl.CallsNamed("glReadPixels").size(), 1u);

  // Without a camera, nothing is read; the image keeps the viewport's size and holds only zeroed
  // pixels.
  buffer.AssignCamera(nullptr);
  gl.ClearLog();
  image = buffer.CaptureFrame();
  EXPECT_EQ(image->Width(), 300);
  EXPECT_EQ(image->Height(), 200);
  EXPECT_TRUE(gl.CallsNamed("glReadPixels").empty());
  EXPECT_TRUE(
      std::all_of(image->Data(), image->Data() + 300 * 200, [](const TGLPixel32& p) { return p == TGLPixel32{}; }));
}

TEST_F(FrameTest, OnlyACameraInASceneIsTaken) {
  TGLCamera loose(nullptr);
  int changes = 0;
  buffer.OnChange = [&](TObject*) { ++changes; };
  // A camera that is not in a scene is refused: the buffer's camera becomes null and OnChange
  // fires once.
  buffer.AssignCamera(&loose);
  EXPECT_EQ(buffer.Camera(), nullptr);
  EXPECT_EQ(changes, 1);
  buffer.AssignCamera(camera);
  EXPECT_EQ(buffer.Camera(), camera);
  // After a frame, the world lists the buffer and uses its context as the base context; destroying
  // the context removes the buffer from the list.
  Frame();
  EXPECT_EQ(world.Buffers(), (std::vector<TGLWorldBuffer*>{&buffer}));
  EXPECT_EQ(world.BaseContext(), buffer.RenderingContext());
  buffer.DestroyRenderingContext();
  EXPECT_TRUE(world.Buffers().empty());
}

TEST(WorldBuffer, ABufferThatOutlivesItsSceneKeepsNoReferenceToIt) {
  // Built by hand: a fake GL, the fake context class bound to it, and a buffer created before the
  // world it will render.
  TGLFakeCalls gl;
  TGLFakeContext::ClassOn(gl);
  TGLWorldBuffer buffer(nullptr);
  auto world = std::make_unique<TGLWorld>(nullptr);
  auto* camera = new TGLCamera(nullptr);
  world->CameraTree().AppendChild(camera);
  buffer.CreateRenderingContext(nullptr, true);
  buffer.AssignCamera(camera);
  buffer.RenderFrame();
  ASSERT_EQ(world->Buffers().size(), 1u);

  // Destroying the world clears the buffer's camera; the next frame still swaps but sends no
  // gluLookAt.
  world.reset();
  EXPECT_EQ(buffer.Camera(), nullptr);
  gl.ClearLog();
  buffer.RenderFrame();
  EXPECT_EQ(gl.CallsNamed("SwapBuffers").size(), 1u);
  EXPECT_TRUE(gl.CallsNamed("gluLookAt").empty());
}

}  // namespace
