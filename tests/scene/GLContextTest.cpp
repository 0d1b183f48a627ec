/*
 * Checks the context layer using fake contexts 1, 2 and 3, which log platform steps and OpenGL
 * calls into one shared TGLFakeCalls. It covers activation counting, misuse messages, list
 * sharing, handing handles to a sharer on destruction, releasing names across contexts,
 * termination notifications, the context registry, draining pending errors, the anti-aliasing
 * hint, and extension and renderer checks. PlatformSteps keeps only the logged calls whose names
 * start with Platform, each with its first argument. MessageOf returns the text of whatever an
 * action throws, so exact messages can be compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/scene/FakeGLContext.h"
#include "scene/GLContext.h"
#include "scene/GLContextHandles.h"
#include "scene/GLContextManager.h"

namespace {

using GLContext::EGLContext;

// The platform steps and OpenGL calls of fake contexts 1, 2 and 3, all in
// one log.
class GLContextTest : public ::testing::Test {
 protected:
  std::vector<std::string> PlatformSteps() const {
    std::vector<std::string> steps;
    for (const TGLCall& call : gl.Log())
      if (call.Name.rfind("Platform", 0) == 0)
        steps.push_back(call.Name + " " + std::to_string(static_cast<int>(call.Args[0])));
    return steps;
  }
  static std::string MessageOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const std::exception& e) {
      return e.what();
    }
    // Returned when nothing is thrown, so "no exception" can be compared like any other message.
    return "(nothing raised)";
  }

  TGLFakeCalls gl;
  TGLFakeContext one{gl, 1}, two{gl, 2}, three{gl, 3};
};

// A handle that must stay in its context.
class TStayingHandle final : public TGLContextHandle {
 public:
  ~TStayingHandle() override { ReleaseOnDestruction(); }
  // The handle refuses to move to a sharer, so destroying its context deletes its name instead of
  // handing it over.
  bool CanMoveToSharer() const override { return false; }

 protected:
  // Names come from display lists, so a release shows up as glDeleteLists.
  GLuint GenerateName() override { return GL().GenLists(1); }
  void DeleteName(GLuint name) override { GL().DeleteLists(name, 1); }
};

TEST_F(GLContextTest, NestedActivationsReachThePlatformOnceAndAnExtraDeactivationRaises) {
  one.CreateOnDevice(nullptr);
  one.Activate();
  // The second Activate only adds to the count. The platform is reached once to activate and once
  // more when the count drops back to zero.
  one.Activate();
  EXPECT_EQ(CurrentGLContext(), &one);
  one.Deactivate();
  EXPECT_TRUE(one.IsActive());
  one.Deactivate();
  EXPECT_FALSE(one.IsActive());
  EXPECT_EQ(CurrentGLContext(), nullptr);
  EXPECT_EQ(PlatformSteps(),
            (std::vector<std::string>{"PlatformCreate 1", "PlatformActivate 1", "PlatformDeactivate 1"}));
  EXPECT_EQ(MessageOf([&] { one.Deactivate(); }), "Unbalanced context activations");
}

TEST_F(GLContextTest, MisuseIsRefusedWithTheContextTexts) {
  EXPECT_EQ(MessageOf([&] { one.Activate(); }), "Context not created");
  EXPECT_EQ(MessageOf([&] { one.ShareListsWith(two); }), "Context not created");
  one.CreateOnDevice(nullptr);
  // Sharing with a context not created yet would list it twice once it is.
  EXPECT_EQ(MessageOf([&] { one.ShareListsWith(two); }), "Context not created");
  EXPECT_EQ(one.SharedLists(), std::vector<TGLContext*>{&one});
  EXPECT_EQ(MessageOf([&] { one.CreateOnDevice(nullptr); }), "Context already created");
  EXPECT_EQ(MessageOf([&] { one.CreateOffscreen(nullptr, 8, 8); }), "Context already created");
  // The refusals are raised as EGLContext.
  EXPECT_THROW(one.CreateOnDevice(nullptr), EGLContext);
}

TEST_F(GLContextTest, TheWantedFrameBufferCannotChangeWhileActive) {
  const std::vector<std::function<void()>> setters{
      [&] { one.SetWantedColorBits(16); },
      [&] { one.SetWantedAlphaBits(8); },
      [&] { one.SetWantedDepthBits(24); },
      [&] { one.SetWantedStencilBits(8); },
      [&] { one.SetWantedAccumBits(8); },
      [&] { one.SetWantedAuxBuffers(1); },
      [&] { one.SetAntiAliasing(TGLAntiAliasing::aa4x); },
      [&] { one.SetOptions(ctxStereo); },
  };
  one.CreateOnDevice(nullptr);
  one.Activate();
  // All eight setters raise while the context is active, and each succeeds once it is deactivated.
  for (const auto& set : setters) EXPECT_EQ(MessageOf(set), "Cannot alter an active context");
  one.Deactivate();
  for (const auto& set : setters) EXPECT_EQ(MessageOf(set), "(nothing raised)");
  EXPECT_EQ(one.WantedDepthBits(), 24);
}

TEST_F(GLContextTest, SharingGivesEveryMemberTheWholeList) {
  for (TGLFakeContext* c : {&one, &two, &three}) c->CreateOnDevice(nullptr);
  one.ShareListsWith(two);
  one.ShareListsWith(three);
  one.ShareListsWith(two);  // already sharing: no platform call
  const std::vector<TGLContext*> all{&one, &two, &three};
  for (TGLFakeContext* c : {&one, &two, &three}) EXPECT_EQ(c->SharedLists(), all) << c->Number();
  // Two platform calls, one for each new member, yet every member sees all three.
  EXPECT_EQ(gl.CallsNamed("PlatformShareLists").size(), 2u);
}

TEST_F(GLContextTest, DestroyingHandsTheHandlesToASharerAndRestoresTheCurrentContext) {
  for (TGLFakeContext* c : {&one, &two, &three}) c->CreateOnDevice(nullptr);
  one.ShareListsWith(two);
  one.Activate();
  TGLListHandle list;
  TGLTextureHandle texture;
  TStayingHandle staying;
  list.AcquireName();
  texture.AcquireName();
  staying.AcquireName();
  one.Deactivate();
  three.Activate();
  three.Activate();
  gl.ClearLog();

  // The movable list and texture handles pass to two with their names 1 and 2 kept, in that order.
  // The staying handle's name 3 is deleted and reset to 0, and one leaves the sharing group.
  one.DestroyWithHandover();

  EXPECT_FALSE(one.HasPlatformContext());
  EXPECT_EQ(list.RenderingContext(), &two);
  EXPECT_EQ(texture.RenderingContext(), &two);
  EXPECT_EQ(list.Handle(), 1u);
  EXPECT_EQ(texture.Handle(), 2u);
  EXPECT_EQ(two.Handles(), (std::vector<TGLContextHandle*>{&list, &texture}));
  EXPECT_EQ(staying.Handle(), 0u);
  EXPECT_EQ(gl.CallsNamed("glDeleteLists"), (std::vector<TGLCall>{{"glDeleteLists", {3, 1}}}));
  EXPECT_EQ(two.SharedLists(), (std::vector<TGLContext*>{&two}));
  EXPECT_TRUE(one.SharedLists().empty());
  // The current context steps aside and comes back with both activations;
  // the dying one is not deactivated through the platform.
  EXPECT_EQ(PlatformSteps(), (std::vector<std::string>{"PlatformDeactivate 3", "PlatformActivate 1",
                                                       "PlatformDestroy 1", "PlatformActivate 3"}));
  // three comes back as the current context with its count of 2 intact.
  EXPECT_EQ(CurrentGLContext(), &three);
  EXPECT_EQ(three.ActivationCount(), 2);
  three.Deactivate();
  three.Deactivate();
}

TEST_F(GLContextTest, WithoutASharerHandlesAreReleasedLastFirst) {
  one.CreateOnDevice(nullptr);
  one.Activate();
  TGLListHandle first, second;
  first.AcquireName();
  second.AcquireName();
  one.Deactivate();
  gl.ClearLog();
  // With no sharer, names are deleted in reverse order of acquisition, 2 and then 1, and the
  // handles lose their context.
  one.DestroyWithHandover();
  EXPECT_EQ(gl.CallsNamed("glDeleteLists"),
            (std::vector<TGLCall>{{"glDeleteLists", {2, 1}}, {"glDeleteLists", {1, 1}}}));
  EXPECT_EQ(first.Handle(), 0u);
  EXPECT_EQ(second.RenderingContext(), nullptr);
}

TEST_F(GLContextTest, ReleasingANameSwitchesToItsContextOnlyWhenTheCurrentOneDoesNotShare) {
  for (TGLFakeContext* c : {&one, &two, &three}) c->CreateOnDevice(nullptr);
  one.ShareListsWith(two);
  one.Activate();
  TGLListHandle shared, foreign;
  shared.AcquireName();
  foreign.AcquireName();
  one.Deactivate();

  two.Activate();
  gl.ClearLog();
  // two shares with one, so the name is deleted while two is current, with no context switch.
  shared.ReleaseName();
  EXPECT_TRUE(PlatformSteps().empty());
  two.Deactivate();

  three.Activate();
  gl.ClearLog();
  // three does not share with one, so one is activated briefly to delete list 2, and then three is
  // restored.
  foreign.ReleaseName();
  EXPECT_EQ(PlatformSteps(), (std::vector<std::string>{"PlatformDeactivate 3", "PlatformActivate 1",
                                                       "PlatformDeactivate 1", "PlatformActivate 3"}));
  EXPECT_EQ(gl.CallsNamed("glDeleteLists"), (std::vector<TGLCall>{{"glDeleteLists", {2, 1}}}));
  EXPECT_EQ(CurrentGLContext(), &three);
  EXPECT_TRUE(one.Handles().empty());
  three.Deactivate();
}

TEST_F(GLContextTest, TextureNamesAreDeletedOnlyWhileTheyAreTextures) {
  one.CreateOnDevice(nullptr);
  one.Activate();
  TGLTextureHandle kept, gone;
  kept.AcquireName();
  gone.AcquireName();
  // Removing the name from the fake's texture set means it is no longer a texture, so only kept's
  // release calls glDeleteTextures.
  gl.Textures.erase(gone.Handle());
  kept.ReleaseName();
  gone.ReleaseName();
  EXPECT_EQ(gl.CallsNamed("glDeleteTextures").size(), 1u);
  one.Deactivate();
}

TEST_F(GLContextTest, AVirtualHandleLeavesTheNamesToItsEvents) {
  one.CreateOnDevice(nullptr);
  one.Activate();
  TGLVirtualHandle handle;
  std::vector<GLuint> deleted;
  // The events supply and delete the names; 77 is the name the generate event hands back.
  handle.OnGenerateName = [](TGLVirtualHandle&, GLuint& name) { name = 77; };
  handle.OnDeleteName = [&](TGLVirtualHandle&, GLuint& name) { deleted.push_back(name); };
  handle.AcquireName();
  EXPECT_EQ(handle.Handle(), 77u);
  EXPECT_EQ(one.Handles(), (std::vector<TGLContextHandle*>{&handle}));
  handle.ReleaseName();
  EXPECT_EQ(deleted, (std::vector<GLuint>{77}));

  TGLVirtualHandle unnamed;  // a zero name is not kept
  unnamed.AcquireName();
  EXPECT_TRUE(one.Handles().empty());
  one.Deactivate();
}

TEST_F(GLContextTest, TheLastDestroyedContextRunsTheTerminationNotificationsLastQueuedFirst) {
  std::vector<int> order;
  GLContextManager().AddTerminationNotification([&] { order.push_back(1); });
  GLContextManager().AddTerminationNotification([&] { order.push_back(2); });
  one.CreateOnDevice(nullptr);
  two.CreateOnDevice(nullptr);
  EXPECT_EQ(GLContextManager().CreatedContextCount(), 2);
  // One created context remains after this destruction, so no notification runs. The last
  // destruction runs them newest first.
  one.DestroyWithHandover();
  EXPECT_TRUE(order.empty());
  two.DestroyWithHandover();
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_EQ(GLContextManager().CreatedContextCount(), 0);
}

TEST_F(GLContextTest, TheManagerListsEveryContextOnce) {
  const int before = GLContextManager().ContextCount();
  {
    TGLFakeContext extra(gl, 4);
    EXPECT_EQ(GLContextManager().ContextCount(), before + 1);
    // A context registers itself when constructed, so registering it again raises. Leaving the
    // scope removes it and restores the count.
    EXPECT_EQ(MessageOf([&] { GLContextManager().RegisterContext(extra); }), "Invalid context registration");
  }
  EXPECT_EQ(GLContextManager().ContextCount(), before);
  TGLFakeContext unlisted(gl, 5);
  GLContextManager().UnregisterContext(unlisted);
  EXPECT_EQ(MessageOf([&] { GLContextManager().UnregisterContext(unlisted); }), "Invalid context registration");
  // unlisted is listed again so that its own removal at scope exit, as seen with extra, does not
  // raise.
  GLContextManager().RegisterContext(unlisted);
}

TEST_F(GLContextTest, TheErrorCheckRaisesTheFirstErrorAndDropsUpToSixMore) {
  one.CreateOnDevice(nullptr);
  one.Activate();
  gl.PendingErrors = {GL_INVALID_ENUM,  GL_INVALID_VALUE, GL_INVALID_VALUE, GL_INVALID_VALUE,
                      GL_INVALID_VALUE, GL_INVALID_VALUE, GL_INVALID_VALUE, GL_OUT_OF_MEMORY};
  // The first of the eight errors is raised as text. Draining stops after seven glGetError calls,
  // leaving the eighth pending.
  EXPECT_EQ(MessageOf([] { RaisePendingGLError(); }), "invalid enumerant");
  EXPECT_EQ(gl.CallsNamed("glGetError").size(), 7u);
  EXPECT_EQ(gl.PendingErrors, (std::vector<GLenum>{GL_OUT_OF_MEMORY}));

  vIgnoreOpenGLErrors = true;
  // With errors ignored, the remaining error is read and dropped without raising.
  EXPECT_EQ(MessageOf([] { RaisePendingGLError(); }), "(nothing raised)");
  vIgnoreOpenGLErrors = false;
  EXPECT_TRUE(gl.PendingErrors.empty());
  EXPECT_EQ(MessageOf([] { RaisePendingGLError(); }), "(nothing raised)");

  gl.PendingErrors = {GL_INVALID_OPERATION, GL_INVALID_OPERATION};
  gl.ClearLog();
  DropPendingGLErrors();
  EXPECT_EQ(gl.CallsNamed("glGetError").size(), 3u);  // two errors, then no error
  one.Deactivate();
}

TEST_F(GLContextTest, TheHighQualityAntiAliasingAsksForTheBestFilterOnEachActivation) {
  gl.Strings[GL_EXTENSIONS] = "GL_ARB_multisample GL_NV_multisample_filter_hint";
  const TGLCall hint{"glHint", {GL_MULTISAMPLE_FILTER_HINT_NV, GL_NICEST}};
  for (const TGLAntiAliasing aa :
       {TGLAntiAliasing::aaDefault, TGLAntiAliasing::aa4x, TGLAntiAliasing::aa2xHQ, TGLAntiAliasing::aa4xHQ}) {
    gl.ClearLog();
    one.SetAntiAliasing(aa);
    // The context is created on the first pass only. Later passes change the setting while it is
    // inactive.
    if (!one.HasPlatformContext()) one.CreateOnDevice(nullptr);
    one.Activate();
    one.Activate();
    const bool hq = aa == TGLAntiAliasing::aa2xHQ || aa == TGLAntiAliasing::aa4xHQ;
    // Two nested activations give one hint, so the hint follows the platform activation, and only
    // for the HQ modes.
    EXPECT_EQ(gl.CallsNamed("glHint"), hq ? std::vector<TGLCall>{hint} : std::vector<TGLCall>{})
        << static_cast<int>(aa);
    one.Deactivate();
    one.Deactivate();
  }
  gl.Strings[GL_EXTENSIONS] = "GL_ARB_multisample";  // read once per context
  TGLFakeCalls plain;
  // A context on a fake with no extension string gets no hint, even with aa4xHQ.
  TGLFakeContext other(plain, 4);
  other.SetAntiAliasing(TGLAntiAliasing::aa4xHQ);
  other.CreateOnDevice(nullptr);
  other.Activate();
  EXPECT_TRUE(plain.CallsNamed("glHint").empty());
  other.Deactivate();
}

TEST(GLCalls, AnExtensionMatchesOnlyAWholeName) {
  TGLFakeCalls gl;
  gl.Strings[GL_EXTENSIONS] = "GL_ARB_multitexture_plus GL_EXT_fog GL_ARB_imaging";
  // A name must match a whole space-separated entry: a longer entry or a bare prefix does not
  // count.
  EXPECT_FALSE(gl.HasExtension("GL_ARB_multitexture"));
  EXPECT_TRUE(gl.HasExtension("GL_EXT_fog"));
  EXPECT_TRUE(gl.HasExtension("GL_ARB_imaging"));
  EXPECT_FALSE(gl.HasExtension("GL_ARB"));
  // The extension string is fetched once for all four queries.
  EXPECT_EQ(gl.CallsNamed("glGetString").size(), 1u);
}

TEST(RendererAcceleration, MesasSoftwareRenderersAreSoftware) {
  const std::vector<std::pair<const char*, TGLContextAccel>> cases{
      {"llvmpipe (LLVM 15.0.6, 256 bits)", TGLContextAccel::chaSoftware},
      {"softpipe", TGLContextAccel::chaSoftware},
      {"Mesa X11 swrast", TGLContextAccel::chaSoftware},
      {"AMD Radeon RX 6600 (radeonsi, navi23)", TGLContextAccel::chaHardware},
  };
  // Renderer strings that name a software rasteriser map to chaSoftware, and the others to
  // chaHardware.
  for (const auto& [renderer, expected] : cases)
    EXPECT_EQ(RendererAcceleration(reinterpret_cast<const GLubyte*>(renderer)), expected) << renderer;
}

}  // namespace
