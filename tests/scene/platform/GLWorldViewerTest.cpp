/*
 * Checks the widget viewer on the test scene: its painting and framebuffer size, mouse and click
 * events, when frames are asked for and drawn, freezing, the field of view, context rebuilds and
 * how failing frames are reported. The fixture records reported errors, points the scene's camera
 * at the viewer and sizes it, and Show waits for the first painted frame. A change such as a new
 * background colour asks for a frame rather than drawing one. DrawAskedFrames draws the pending
 * frames, and repaint after LetAFrameTimePass draws one at once. Errors from a frame are queued as
 * meta-call events, which DeliverReports posts the way the event loop would.
 */
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CommandWrapper.h"
#include "scene/platform/GLWorldViewer.h"
#include "tests/scene/platform/ViewerTestScene.h"

namespace {

// A shown viewer of 200 × 150 looking at the test scene; errors the viewer
// reports are recorded.
class WorldViewerTest : public ::testing::Test {
 protected:
  WorldViewerTest() {
    // Errors are collected so tests can check how many were reported and when.
    SetErrorReporter([this](const std::string& message) { errors.push_back(message); });
    scene.LookThrough(viewer);
    viewer.resize(200, 150);
  }
  // Cleared so that later reports do not reach this destroyed fixture.
  ~WorldViewerTest() override { SetErrorReporter({}); }

  // Shown, and the first frame painted.
  void Show() {
    ShowAndWait(viewer);
    ASSERT_TRUE(QTest::qWaitFor([this] { return scene.frames > 0; }));
  }

  // Reads the last rendered frame through the viewer's buffer, at device-pixel size.
  std::unique_ptr<TGLBitmap32> Capture() { return viewer.Buffer().CaptureFrame(); }
  // The frames asked for drawn and the reports they queued delivered, as
  // the event loop does.
  void DeliverReports() {
    DrawAskedFrames();
    // Only the viewer's queued meta-calls are delivered, which is where its error reports wait.
    QCoreApplication::sendPostedEvents(&viewer, QEvent::MetaCall);
  }

  ViewerTestScene scene;
  TGLWorldViewer viewer;
  std::vector<std::string> errors;
};

TEST_F(WorldViewerTest, PaintingRendersTheSceneInDevicePixels) {
  Show();
  // The buffer is sized in device pixels: with a ratio of 2, a 200 × 150 widget gives a 400 × 300
  // buffer.
  const QSize device = viewer.size() * viewer.devicePixelRatio();
  EXPECT_EQ(viewer.Buffer().Width(), device.width());
  EXPECT_EQ(viewer.Buffer().Height(), device.height());
  const std::unique_ptr<TGLBitmap32> frame = Capture();
  ASSERT_EQ(frame->Width(), device.width());
  ASSERT_EQ(frame->Height(), device.height());
  EXPECT_EQ(PixelAt(*frame, device.width() / 2, device.height() / 2), ViewerTestScene::kQuadColor);
  EXPECT_EQ(PixelAt(*frame, 0, 0), ViewerTestScene::kBackgroundPixel);
  // grabFramebuffer takes widget coordinates, so its centre comes from the logical size.
  EXPECT_EQ(viewer.grabFramebuffer().pixelColor(viewer.width() / 2, viewer.height() / 2), QColor(255, 128, 0));
  EXPECT_EQ(viewer.format().swapInterval(), 0);  // VSync vsmNoSync
  EXPECT_TRUE(errors.empty());

  viewer.resize(120, 90);
  // The window system confirms the new size before the viewer hears of it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.Buffer().Width() == 120 * viewer.devicePixelRatio(); }));
  EXPECT_EQ(viewer.Buffer().Width(), 120 * viewer.devicePixelRatio());
  EXPECT_EQ(viewer.Buffer().Height(), 90 * viewer.devicePixelRatio());
}

TEST_F(WorldViewerTest, MouseEventsCarryTheHeldButtonsInTheirShiftState) {
  struct Case {
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
    TMouseButton expectedButton;
    TShiftState expectedButtonState;
    TShiftState expectedKeyState;
  };
  const std::vector<Case> cases = {
      {Qt::LeftButton, Qt::NoModifier, TMouseButton::mbLeft, ssLeft, 0},
      {Qt::RightButton, Qt::ShiftModifier, TMouseButton::mbRight, ssRight, ssShift},
      {Qt::MiddleButton, Qt::ControlModifier, TMouseButton::mbMiddle, ssMiddle, ssCtrl},
  };
  Show();
  for (const Case& c : cases) {
    std::vector<std::string> events;
    viewer.OnMouseDown = [&](TMouseButton button, TShiftState shift, int x, int y) {
      EXPECT_EQ(button, c.expectedButton);
      // On press the shift state holds both the pressed button and the held keys.
      EXPECT_EQ(shift, c.expectedButtonState | c.expectedKeyState);
      events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    viewer.OnMouseMove = [&](TShiftState shift, int x, int y) {
      // The test's move carries the buttons but no keys.
      EXPECT_EQ(shift, c.expectedButtonState);
      events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    viewer.OnMouseUp = [&](TMouseButton button, TShiftState shift, int x, int y) {
      EXPECT_EQ(button, c.expectedButton);
      EXPECT_EQ(shift, c.expectedKeyState);  // the button is up
      events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    QTest::mousePress(&viewer, c.button, c.keys, QPoint(10, 20));
    QTest::mouseMove(&viewer, QPoint(30, 25));
    QTest::mouseRelease(&viewer, c.button, c.keys, QPoint(30, 25));
    // Each case sets new handlers that capture its own events vector.
    EXPECT_EQ(events, (std::vector<std::string>{"down 10,20", "move 30,25", "up 30,25"})) << "button " << c.button;
  }
}

TEST_F(WorldViewerTest, AClickAndADoubleClickReachTheirEvents) {
  Show();
  std::vector<std::string> events;
  viewer.OnClick = [&] { events.push_back("click"); };
  viewer.OnDblClick = [&] { events.push_back("double click"); };
  viewer.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { events.push_back("down"); };
  viewer.OnMouseUp = [&](TMouseButton, TShiftState, int, int) { events.push_back("up"); };
  // What Qt delivers for a double click: the second press comes twice,
  // as a press and as a double click.
  const QPoint at(40, 40);
  // mouseClick gives down, click, up; the press that follows gives down, and the double click
  // event adds no second down.
  QTest::mouseClick(&viewer, Qt::LeftButton, {}, at);
  QTest::mousePress(&viewer, Qt::LeftButton, {}, at);
  QTest::mouseDClick(&viewer, Qt::LeftButton, {}, at);
  QTest::mouseRelease(&viewer, Qt::LeftButton, {}, at);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "up", "down", "double click", "up"}));
  // Released outside: no click.
  events.clear();
  QTest::mousePress(&viewer, Qt::LeftButton, {}, at);
  // A release at x 500 lies outside the 200-wide viewer, so no click is raised.
  QTest::mouseRelease(&viewer, Qt::LeftButton, {}, QPoint(500, 40));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(WorldViewerTest, ABackgroundChangeCausesExactlyOnePaint) {
  Show();
  // Draws any frame still pending from Show, so the count starts from a quiet viewer.
  DrawAskedFrames();
  const int before = scene.frames;
  viewer.Buffer().SetBackgroundColor(0x00102030);
  EXPECT_EQ(scene.frames, before);  // asked for, not yet painted
  ASSERT_TRUE(QTest::qWaitFor([&] { return scene.frames > before; }));
  DrawAskedFrames();
  // The change asked for one frame, and draining pending frames draws no second one.
  EXPECT_EQ(scene.frames, before + 1);
  // Background 0x00102030 reads back as red 0x30, green 0x20, blue 0x10.
  EXPECT_EQ(PixelAt(*Capture(), 0, 0), (TGLPixel32{0x30, 0x20, 0x10, 255}));

  // Once a frame's time has passed, repaint draws at once rather than waiting.
  LetAFrameTimePass(viewer);
  viewer.repaint();  // at once
  EXPECT_EQ(scene.frames, before + 2);
}

TEST_F(WorldViewerTest, ACameraMoveMadeWhileRenderingAsksForNoFurtherFrame) {
  Show();
  DrawAskedFrames();
  const int before = scene.frames;
  // The camera moves after each render; the count below shows that this move asks for no further
  // frame.
  viewer.AfterRender() = [this](TObject*) { scene.camera->OrbitTarget(1, 1); };
  LetAFrameTimePass(viewer);
  viewer.repaint();
  DrawAskedFrames();
  EXPECT_EQ(scene.frames, before + 1);
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  // The filter is installed in the constructor, so counting starts when the counter is made.
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false lets each paint still reach the widget.
    return false;
  }
};

TEST_F(WorldViewerTest, PaintsOfTheWindowAroundItKeepTheLastFrameUntilOneIsAskedFor) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* inner = new TGLWorldViewer;
  scene.LookThrough(*inner);
  layout->addWidget(inner);
  window.resize(200, 150);
  ShowAndWait(window);
  ASSERT_TRUE(QTest::qWaitFor([&] { return scene.frames > 0; }));
  DrawAskedFrames();
  const PaintCounter counter(*inner);
  const int frames = scene.frames;
  const auto middle = [&] {
    const std::unique_ptr<TGLBitmap32> frame = inner->Buffer().CaptureFrame();
    return PixelAt(*frame, frame->Width() / 2, frame->Height() / 2);
  };

  // A paint of Qt's own, as when the window is exposed while some of it
  // waits to be painted.
  const auto paintOfQts = [&] {
    const int paints = counter.paints;
    // Calls the base class's update, so Qt paints without the viewer asking for a frame.
    inner->QOpenGLWidget::update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > paints; }));
  };
  paintOfQts();
  // Qt's own paint shows the last frame again without rendering the scene.
  EXPECT_EQ(scene.frames, frames);
  EXPECT_EQ(middle(), ViewerTestScene::kQuadColor);

  // The viewer's own update asks for a frame, which DrawAskedFrames then draws.
  inner->update();
  DrawAskedFrames();
  EXPECT_EQ(scene.frames, frames + 1);
  LetAFrameTimePass(*inner);
  inner->repaint();
  EXPECT_EQ(scene.frames, frames + 2);
  inner->Buffer().SetBackgroundColor(0x00102030);
  DrawAskedFrames();
  EXPECT_EQ(scene.frames, frames + 3);

  // A new size is a new framebuffer, drawn afresh.
  window.resize(240, 180);
  // The resize drew at least one fresh frame on the new framebuffer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return scene.frames > frames + 3; }));
  EXPECT_EQ(middle(), ViewerTestScene::kQuadColor);

  // A frame that failed is tried again at the window's next paint.
  scene.extraDrawing = [] { throw std::runtime_error("drawing failed"); };
  LetAFrameTimePass(*inner);
  inner->repaint();
  // The failure is removed before the retry, so Qt's next paint renders successfully.
  scene.extraDrawing = nullptr;
  const int failed = scene.frames;
  paintOfQts();
  // The failed frame is tried again, once, at Qt's next paint.
  EXPECT_EQ(scene.frames, failed + 1);
  // The failure's report arrives only with the viewer's meta-call events.
  QCoreApplication::sendPostedEvents(inner, QEvent::MetaCall);
  // One report for the failed frame, with a period after the exception's message.
  EXPECT_EQ(errors, (std::vector<std::string>{"drawing failed."}));
}

TEST_F(WorldViewerTest, AFrozenViewerKeepsItsPictureAndAsksForNoFrameUntilMelted) {
  Show();
  DrawAskedFrames();
  // A frozen buffer keeps its last picture.
  viewer.Buffer().Freeze();
  const PaintCounter counter(viewer);
  viewer.Buffer().SetBackgroundColor(0x00102030);
  scene.camera->OrbitTarget(0, 90);
  DrawAskedFrames();
  // Neither the colour change nor the camera move caused a paint while frozen.
  EXPECT_EQ(counter.paints, 0);

  const int frames = scene.frames;
  viewer.repaint();  // the frozen picture, not the scene
  EXPECT_EQ(scene.frames, frames);
  // Still the old background: the repaint showed the frozen picture.
  EXPECT_EQ(PixelAt(*Capture(), 0, 0), ViewerTestScene::kBackgroundPixel);

  viewer.Buffer().Melt();
  // Melting asks for a frame by itself, which then shows the new background.
  ASSERT_TRUE(QTest::qWaitFor([&] { return scene.frames > frames; }));
  EXPECT_EQ(PixelAt(*Capture(), 0, 0), (TGLPixel32{0x30, 0x20, 0x10, 255}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(WorldViewerTest, TheFieldOfViewIsMeasuredOverTheSmallerSide) {
  scene.camera->SetFocalLength(5000);
  // Both orientations have 433 as the smaller side, so the field of view is the same: 2 ×
  // atan(216.5 / 5000) ≈ 4.9587 degrees.
  for (const QSize size : {QSize(480, 433), QSize(433, 480)}) {
    viewer.resize(size);
    EXPECT_FLOAT_EQ(viewer.FieldOfView(), 4.958716869354248f) << size.width() << " x " << size.height();
  }
  viewer.SetFieldOfView(90);
  // At 90 degrees, tan 45° is 1, so the focal length equals half the smaller side, 216.5.
  EXPECT_FLOAT_EQ(scene.camera->FocalLength(), 433 / 2.0f);

  for (const float refused : {0.0f, -30.0f}) {
    // Zero and negative angles are ignored.
    viewer.SetFieldOfView(refused);
    EXPECT_FLOAT_EQ(scene.camera->FocalLength(), 433 / 2.0f) << refused;
  }
  // With a zero width the smaller side is 0 and the field of view is not set, so the focal length
  // stays.
  viewer.resize(0, 100);
  viewer.SetFieldOfView(45);
  EXPECT_FLOAT_EQ(scene.camera->FocalLength(), 433 / 2.0f);

  viewer.SetCamera(nullptr);
  // With no camera the field of view reads 0.
  EXPECT_EQ(viewer.FieldOfView(), 0);
}

TEST_F(WorldViewerTest, AZeroSizedViewerPaintsNothingAndRaisesNothing) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* empty = new TGLWorldViewer;
  scene.LookThrough(*empty);
  // The layout keeps the fixed 0 × 0 size inside the shown window.
  empty->setFixedSize(0, 0);
  layout->addWidget(empty);
  window.resize(100, 100);
  ShowAndWait(window);
  empty->repaint();
  DrawAskedFrames();
  // A zero size renders nothing and reports nothing.
  EXPECT_EQ(scene.frames, 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WorldViewerTest, AStructuralChangeGivesTheViewerANewContextWithTheNewFrameBuffer) {
  int prepared = 0;
  // Counts the contexts the buffer prepares, one for each context made.
  viewer.Buffer().OnContextPrepared = [&](TGLContext&) { ++prepared; };
  Show();
  ASSERT_EQ(prepared, 1);
  EXPECT_EQ(viewer.textureFormat(), static_cast<GLenum>(GL_RGB8));
  const QOpenGLContext* first = viewer.context();
  const int before = scene.frames;

  // Adding destination alpha is a structural change: the context is rebuilt at once, inside this
  // call.
  viewer.Buffer().SetContextOptions(viewer.Buffer().ContextOptions() | roDestinationAlpha);

  EXPECT_EQ(prepared, 2);
  EXPECT_NE(viewer.context(), first);
  EXPECT_TRUE(viewer.isVisible());
  // The new context's framebuffer has alpha, 8 bits as read back below.
  EXPECT_EQ(viewer.textureFormat(), static_cast<GLenum>(GL_RGBA8));
  ASSERT_TRUE(viewer.Buffer().HasRenderingContext());
  viewer.Buffer().RenderingContext()->Activate();
  GLint alphaBits = 0;
  GL().GetIntegerv(GL_ALPHA_BITS, &alphaBits);
  viewer.Buffer().RenderingContext()->Deactivate();
  EXPECT_EQ(alphaBits, 8);
  // The new context draws its first frame without any request.
  ASSERT_TRUE(QTest::qWaitFor([&] { return scene.frames > before; }));  // on its own
  EXPECT_EQ(PixelAt(*Capture(), 0, 0), ViewerTestScene::kBackgroundPixel);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WorldViewerTest, AFailingFrameIsReportedOnceAndTheNextGoodFrameRenders) {
  Show();
  scene.extraDrawing = [] { throw std::runtime_error("drawing failed"); };
  LetAFrameTimePass(viewer);
  // Three repaints of a failing frame, yet the error is reported once.
  for (int i = 0; i < 3; ++i) viewer.repaint();
  EXPECT_TRUE(errors.empty());  // not from inside the paint
  DeliverReports();
  EXPECT_EQ(errors, (std::vector<std::string>{"drawing failed."}));

  scene.extraDrawing = nullptr;
  viewer.Buffer().SetBackgroundColor(0x00102030);
  LetAFrameTimePass(viewer);
  viewer.repaint();
  EXPECT_EQ(PixelAt(*Capture(), 0, 0), (TGLPixel32{0x30, 0x20, 0x10, 255}));
  scene.extraDrawing = [] { throw std::runtime_error("drawing failed again"); };
  LetAFrameTimePass(viewer);
  viewer.repaint();
  DeliverReports();
  // A new failure after a good frame is reported again.
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
