/*
 * Drives a full-screen viewer on the virtual X server: activating it, its window, its key and
 * close events, its context and the listed display modes. The fixture captures reported errors,
 * points the test scene's camera at the viewer and sizes it to the screen. Start activates the
 * viewer and waits until its window is exposed and a first frame is drawn. SetActive(true) makes
 * the window and rendering context and SetActive(false) removes both. The destructor therefore
 * deactivates, deletes retired windows, and only then clears the error reporter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/CommandWrapper.h"
#include "scene/platform/GLFullScreenViewer.h"
#include "scene/platform/GLWorldViewer.h"
#include "scene/platform/ScreenDisplayModes.h"
#include "tests/scene/platform/ViewerTestScene.h"

namespace {

// The virtual X server's screen: 1280 × 1024 at depth 24.
constexpr QRect kScreen(0, 0, 1280, 1024);

// A full-screen viewer on the test scene at the screen's own size, as the
// application starts it.
class FullScreenViewerTest : public ::testing::Test {
 protected:
  FullScreenViewerTest() {
    // Errors go into a vector so each test can check that none were reported, or which ones were.
    SetErrorReporter([this](const std::string& message) { errors.push_back(message); });
    scene.LookThrough(fullScreen);
    fullScreen.SetWidth(kScreen.width());
    fullScreen.SetHeight(kScreen.height());
  }
  ~FullScreenViewerTest() override {
    fullScreen.SetActive(false);
    DeleteRetiredWindows();
    // Cleared last so the shutdown above can still report into this fixture.
    SetErrorReporter({});
  }

  void Start() {
    fullScreen.SetActive(true);
    // A failed ASSERT here leaves only Start, not the calling test.
    ASSERT_NE(fullScreen.Handle(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fullScreen.Handle()));
    // Exposure alone does not mean a frame was drawn; the scene counts its renders.
    ASSERT_TRUE(QTest::qWaitFor([this] { return scene.frames > 0; }));
  }

  ViewerTestScene scene;
  TGLFullScreenViewer fullScreen{nullptr};
  std::vector<std::string> errors;
};

TEST_F(FullScreenViewerTest, TheScreensOwnModeIsListedAtThirtyTwoBitsPerPixel) {
  const std::vector<TVideoMode>& modes = ScreenDisplayModes().VideoModes();
  ASSERT_GE(modes.size(), 2u);
  EXPECT_EQ(modes[0].description, "default");
  EXPECT_EQ(modes[0].width, 1280);
  EXPECT_EQ(modes[0].height, 1024);
  EXPECT_EQ(modes[0].colorDepth, 32);
  // Index 0 is the "default" entry, so an explicitly listed mode has an index above 0.
  EXPECT_EQ(ScreenDisplayModes().FindDisplayMode(1280, 1024, 32) > 0, true);
  EXPECT_EQ(modes[static_cast<std::size_t>(ScreenDisplayModes().FindDisplayMode(1280, 1024, 32))].description,
            "1280 x 1024, 32 bpp");
}

TEST_F(FullScreenViewerTest, ActiveCoversTheScreenWithoutSwitchingItsMode) {
  EXPECT_EQ(fullScreen.Handle(), nullptr);
  Start();
  EXPECT_TRUE(fullScreen.Active());
  EXPECT_EQ(fullScreen.Handle()->geometry(), kScreen);
  EXPECT_TRUE(fullScreen.Handle()->isFullScreen());
  EXPECT_TRUE(fullScreen.Handle()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(static_cast<QOpenGLWidget*>(fullScreen.Handle())->format().swapInterval(), 1);  // VSync vsmSync
  // SwitchedMode 0 is the default entry: the screen's mode was not switched.
  EXPECT_EQ(ScreenDisplayModes().SwitchedMode(), 0);
  EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), kScreen);
  const std::unique_ptr<TGLBitmap32> frame = fullScreen.Buffer().CaptureFrame();
  ASSERT_EQ(frame->Width(), 1280);
  EXPECT_EQ(PixelAt(*frame, 640, 512), ViewerTestScene::kQuadColor);
  // Background at the corner and the quad at the centre show that the view spans the whole 1280 ×
  // 1024 frame.
  EXPECT_EQ(PixelAt(*frame, 0, 0), ViewerTestScene::kBackgroundPixel);

  fullScreen.SetActive(false);
  EXPECT_FALSE(fullScreen.Active());
  EXPECT_EQ(fullScreen.Handle(), nullptr);
  // Deactivating drops the rendering context as well as the window.
  EXPECT_FALSE(fullScreen.Buffer().HasRenderingContext());
  EXPECT_TRUE(errors.empty());
}

TEST_F(FullScreenViewerTest, AViewerThatStaysOnTopDoesSoOnlyWhileItsWindowIsActive) {
  fullScreen.SetStayOnTop(true);
  Start();
  QWidget* form = fullScreen.Handle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  // The hint is read from the native window, where activation changes take effect.
  const auto onTop = [form] { return form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
  EXPECT_TRUE(onTop());

  QWidget other;
  ShowAndWait(other);
  // Losing activation removes the stay-on-top hint; regaining it restores the hint on the same
  // window without a new context.
  QApplication::setActiveWindow(&other);
  EXPECT_FALSE(onTop());
  QApplication::setActiveWindow(form);
  EXPECT_TRUE(onTop());
  EXPECT_EQ(fullScreen.Handle(), form);  // the same window and context
  EXPECT_TRUE(fullScreen.Buffer().HasRenderingContext());
}

// A full-screen viewer that asks its frame buffer for destination alpha
// itself.
class AlphaFullScreenViewer : public TGLFullScreenViewer {
 public:
  using TGLFullScreenViewer::TGLFullScreenViewer;

 protected:
  // The 8 alpha bits wanted here reach the widget's texture format and the buffer's context, as
  // the test below checks.
  void PrepareRenderingContext(TGLContext& context) override { context.SetWantedAlphaBits(8); }
};

TEST_F(FullScreenViewerTest, TheViewersOwnPreparationReachesItsWindowsFrameBuffer) {
  AlphaFullScreenViewer viewer(nullptr);
  scene.LookThrough(viewer);
  viewer.SetWidth(kScreen.width());
  viewer.SetHeight(kScreen.height());
  viewer.SetActive(true);
  ASSERT_NE(viewer.Handle(), nullptr);
  // The format is already chosen by SetActive, before the window is even exposed.
  EXPECT_EQ(static_cast<QOpenGLWidget*>(viewer.Handle())->textureFormat(), static_cast<GLenum>(GL_RGBA8));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.Handle()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.Buffer().HasRenderingContext(); }));
  EXPECT_EQ(viewer.Buffer().RenderingContext()->WantedAlphaBits(), 8);
  viewer.SetActive(false);
  DeleteRetiredWindows();
  EXPECT_TRUE(errors.empty());
}

TEST_F(FullScreenViewerTest, AModeLargerThanAnyListedIsRefusedBeforeAnythingChanges) {
  fullScreen.SetWidth(4000);
  try {
    // A width of 4000 matches no listed mode, so activation throws before any window is made or
    // any mode is switched.
    fullScreen.SetActive(true);
    ADD_FAILURE() << "started at 4000 x 1024";
  } catch (const EEngineError& e) {
    EXPECT_STREQ(e.what(), "Unsupported video mode");
  }
  EXPECT_FALSE(fullScreen.Active());
  EXPECT_EQ(fullScreen.Handle(), nullptr);
  EXPECT_EQ(ScreenDisplayModes().SwitchedMode(), 0);
}

TEST_F(FullScreenViewerTest, ADisplayListOfTheWindowViewerIsCallableInFullScreen) {
  TGLWorldViewer window;
  scene.LookThrough(window);
  window.resize(200, 150);
  GLuint list = 0;
  scene.extraDrawing = [&] {
    // The list is compiled only at the first frame; later repaints of the window viewer leave it
    // alone.
    if (list != 0) return;
    list = GL().GenLists(1);
    GL().NewList(list, GL_COMPILE);
    ViewerTestScene::DrawQuad();
    GL().EndList();
  };
  ShowAndWait(window);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list != 0; }));

  bool callable = false;
  scene.extraDrawing = [&] {
    // The list belongs to the window viewer's context, so it is usable here only if the
    // full-screen context shares lists with it.
    callable = GL().IsList(list) == GL_TRUE;
    GL().CallList(list);
  };
  Start();
  EXPECT_TRUE(callable);
  EXPECT_TRUE(errors.empty());
}

TEST_F(FullScreenViewerTest, KeysReachTheirEventsEscapeAsCharacter27) {
  std::vector<std::string> keys;
  fullScreen.OnKeyDown = [&](int& key, TShiftState) { keys.push_back("down " + std::to_string(key)); };
  fullScreen.OnKeyPress = [&](char16_t& key) { keys.push_back("press " + std::to_string(key)); };
  fullScreen.OnKeyUp = [&](int& key, TShiftState) { keys.push_back("up " + std::to_string(key)); };
  Start();
  QTest::keyClick(fullScreen.Handle(), Qt::Key_Escape);
  QTest::keyClick(fullScreen.Handle(), Qt::Key_A);
  // Down and up carry key codes (65 for A), while press carries the character (97 for a); Escape
  // is 27 in all three.
  EXPECT_EQ(keys, (std::vector<std::string>{"down 27", "press 27", "up 27", "down 65", "press 97", "up 65"}));
}

TEST_F(FullScreenViewerTest, EscapeCanEndFullScreenFromItsOwnKeyEvent) {
  fullScreen.OnKeyPress = [&](char16_t& key) {
    // The viewer is ended from inside its own key handler; the test deletes retired windows only
    // after the event has returned.
    if (key == 27) fullScreen.SetActive(false);
  };
  Start();
  QTest::keyClick(fullScreen.Handle(), Qt::Key_Escape);
  EXPECT_FALSE(fullScreen.Active());
  DeleteRetiredWindows();
  EXPECT_TRUE(errors.empty());
}

TEST_F(FullScreenViewerTest, ClosingTheWindowEndsFullScreenUnlessTheCloseActionIsNone) {
  TCloseAction action = TCloseAction::caNone;
  int closes = 0;
  fullScreen.OnClose = [&](TCloseAction& a) {
    ++closes;
    // The handler's action decides the outcome: caNone keeps the viewer active, caFree ends full
    // screen.
    a = action;
  };
  Start();
  fullScreen.Handle()->close();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(fullScreen.Active());

  action = TCloseAction::caFree;
  fullScreen.Handle()->close();
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(fullScreen.Active());
}

TEST_F(FullScreenViewerTest, WithoutItsWindowAFrameOrAnInvalidationDoesNothing) {
  // Neither call has a window to draw into, so no frame is counted and no context is made.
  fullScreen.DrawFrame(nullptr);
  fullScreen.Invalidate();
  EXPECT_EQ(scene.frames, 0);
  EXPECT_FALSE(fullScreen.Buffer().HasRenderingContext());
}

TEST_F(FullScreenViewerTest, AStructuralChangeWhileActiveRestartsOnANewWindow) {
  Start();
  const QWidget* first = fullScreen.Handle();
  int prepared = 0;
  fullScreen.Buffer().OnContextPrepared = [&](TGLContext&) { ++prepared; };
  // Setting stay-on-top while active needs a new window, and so a new context, which is prepared
  // exactly once.
  fullScreen.SetStayOnTop(true);
  ASSERT_NE(fullScreen.Handle(), nullptr);
  EXPECT_NE(fullScreen.Handle(), first);
  EXPECT_TRUE(fullScreen.Handle()->windowFlags() & Qt::WindowStaysOnTopHint);
  ASSERT_TRUE(QTest::qWaitFor([&] { return prepared == 1; }));
  EXPECT_TRUE(fullScreen.Active());
}

}  // namespace
