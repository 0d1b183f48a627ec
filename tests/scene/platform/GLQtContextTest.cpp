/*
 * Checks the Qt-based GL context, both adopted from a widget and made off screen: its frame
 * buffer, pixel read-back, list sharing, and what happens when its widget is destroyed. TestViewer
 * sets the wanted depth and the surface format in its constructor. It adopts Qt's context in
 * initializeGL and clears to its background in paintGL, between Activate and Deactivate. Capture
 * reads the last drawn frame through that same context, so the context must exist and be current
 * for any GL call.
 */
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QTest>

#include "fixtures/scene/FakeGLContext.h"
#include "platform/core/Colors.h"
#include "scene/GLBitmap32.h"
#include "scene/GLContextHandles.h"
#include "scene/GLContextManager.h"
#include "scene/platform/GLBitmap32Pictures.h"
#include "scene/platform/GLQtContext.h"

namespace {

// A viewer as the engine's viewers are built: the context adopted from the
// widget, activated around the drawing, which clears to the background.
// The context belongs to the test, so it can outlive the widget.
class TestViewer : public QOpenGLWidget {
 public:
  explicit TestViewer(TGLQtContext& context, QWidget* parent = nullptr) : QOpenGLWidget(parent), context(context) {
    // The wanted depth is set before PrepareFormat so that it passes into the widget's surface
    // format before the widget is shown.
    context.SetWantedDepthBits(24);
    device.PrepareFormat(context);
    resize(64, 48);
  }

  TGLQtContext& context;
  TGLWidgetDevice device{*this};
  TColor background = 0x00336699;
  // Counts how often Qt asked for a context, which the reparenting test checks.
  int contextsCreated = 0;

 protected:
  void initializeGL() override {
    // Adopts the context Qt made for the widget rather than creating one.
    context.CreateOnDevice(&device);
    ++contextsCreated;
  }
  void paintGL() override {
    context.Activate();
    // Alpha 0: without destination alpha the frame is opaque all the same.
    GL().ClearColor(ColorRedByte(background) / 255.0f, ColorGreenByte(background) / 255.0f,
                    ColorBlueByte(background) / 255.0f, 0);
    GL().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    context.Deactivate();
  }
};

// The frame last drawn, read through the viewer's own context.
void Capture(TestViewer& viewer, TGLBitmap32& frame) {
  viewer.context.Activate();
  // Reading pixels needs the viewer's context to be current, so it is active only around the
  // capture.
  frame.CaptureFrameBuffer(0, 0, viewer.width(), viewer.height());
  viewer.context.Deactivate();
}

void Show(QWidget& widget) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

TEST(GLQtContext, AViewerClearedToTheBackgroundReadsItBackExactly) {
  TGLQtContext context;
  TestViewer viewer(context);
  Show(viewer);
  ASSERT_TRUE(viewer.context.HasPlatformContext());
  EXPECT_EQ(viewer.context.NativeContext(), viewer.QOpenGLWidget::context());
  // No destination alpha was asked for, so the widget's buffer is RGB8 and reads back with alpha
  // 255 despite the clear with alpha 0.
  EXPECT_EQ(viewer.textureFormat(), static_cast<GLenum>(GL_RGB8));
  EXPECT_EQ(viewer.context.Acceleration(), TGLContextAccel::chaSoftware);  // llvmpipe

  TGLBitmap32 frame;
  Capture(viewer, frame);
  ASSERT_EQ(frame.Width(), 64);
  ASSERT_EQ(frame.Height(), 48);
  // Background 0x00336699 holds red 0x99 in its lowest byte, so it reads back as 153, 102, 51.
  EXPECT_EQ(frame.RowPointer(0)[0], (TGLPixel32{153, 102, 51, 255}));
  EXPECT_EQ(frame.RowPointer(47)[63], (TGLPixel32{153, 102, 51, 255}));
  EXPECT_EQ(viewer.grabFramebuffer().pixelColor(10, 10), QColor(153, 102, 51));
}

TEST(GLQtContext, ActivationDrawsIntoTheWidgetsFramebufferWithTheWantedDepth) {
  TGLQtContext context;
  TestViewer viewer(context);
  Show(viewer);
  viewer.context.Activate();
  GLint framebuffer = 0, depthBits = 0;
  GL().GetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  GL().GetIntegerv(GL_DEPTH_BITS, &depthBits);
  const QSurfaceFormat format = viewer.context.NativeContext()->format();
  viewer.context.Deactivate();
  EXPECT_NE(framebuffer, 0);
  // Activation binds the widget's own framebuffer object, not the default framebuffer 0.
  EXPECT_EQ(static_cast<GLuint>(framebuffer), viewer.defaultFramebufferObject());
  EXPECT_GE(depthBits, 24);
  EXPECT_TRUE(format.profile() == QSurfaceFormat::CompatibilityProfile || format.majorVersion() < 3);
  // Deactivate leaves no context current.
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST(GLQtContext, AnOffscreenContextCapturesItsFrameUpright) {
  TGLQtContext context;
  context.SetWantedDepthBits(24);
  context.CreateOffscreen(nullptr, 301, 200);
  context.Activate();
  TGLCalls& gl = GL();
  gl.Viewport(0, 0, 301, 200);
  gl.ClearColor(0x99 / 255.0f, 0x66 / 255.0f, 0x33 / 255.0f, 1);
  gl.Clear(GL_COLOR_BUFFER_BIT);
  gl.Enable(GL_SCISSOR_TEST);
  // Scissor rows count from the bottom, so rows 190 to 199 are the top ten of the 200 rows.
  gl.Scissor(0, 190, 10, 10);  // a marker in the top-left corner
  gl.ClearColor(1, 1, 0, 1);
  gl.Clear(GL_COLOR_BUFFER_BIT);
  gl.Disable(GL_SCISSOR_TEST);
  TGLBitmap32 frame;
  frame.CaptureFrameBuffer(0, 0, 301, 200);
  // Raises any GL error left by the calls above before the context is deactivated.
  RaisePendingGLError();
  context.Deactivate();

  const QImage picture = ToWinBitmap32(frame);
  // The captured 301 columns come out as a picture 300 wide.
  EXPECT_EQ(picture.width(), 300);
  EXPECT_EQ(picture.height(), 200);
  // The marker at picture row 0 shows the picture is upright: its first row is the frame's top.
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 255, 0));
  EXPECT_EQ(picture.pixelColor(9, 9), QColor(255, 255, 0));
  EXPECT_EQ(picture.pixelColor(0, 10), QColor(153, 102, 51));
  EXPECT_EQ(picture.pixelColor(299, 199), QColor(153, 102, 51));
}

TEST(GLQtContext, AnOffscreenFrameTheDriverRefusesLeavesNoContext) {
  // A zero size and a width far beyond the driver's limit both fail.
  for (const QSize size : {QSize(0, 0), QSize(100000, 8)}) {
    TGLQtContext context;
    try {
      context.CreateOffscreen(nullptr, size.width(), size.height());
      ADD_FAILURE() << "made a frame of " << size.width() << " x " << size.height();
    } catch (const EEngineError& e) {
      EXPECT_STREQ(e.what(), "Unabled to create pbuffer.");
    }
    // After the failure neither a platform context nor a current context is left.
    EXPECT_FALSE(context.HasPlatformContext());
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  }
}

TEST(GLQtContext, EveryContextIsInTheOneShareGroup) {
  TGLQtContext context;
  TestViewer viewer(context);
  Show(viewer);
  TGLQtContext offscreen;
  offscreen.CreateOffscreen(nullptr, 16, 16);
  // Once joined, sharing holds in both directions.
  viewer.context.ShareListsWith(offscreen);
  EXPECT_TRUE(viewer.context.SharesListsWith(offscreen));
  EXPECT_TRUE(offscreen.SharesListsWith(viewer.context));

  TGLQtContext notYetCreated;
  // A context not yet created cannot share and throws.
  EXPECT_THROW(viewer.context.ShareListsWith(notYetCreated), GLContext::EGLContext);

  TGLFakeCalls gl;
  TGLFakeContext other(gl, 1);
  // A fake context of another class, created on no device, differs only in its kind.
  other.CreateOnDevice(nullptr);
  try {
    viewer.context.ShareListsWith(other);
    ADD_FAILURE() << "shared with a context of another kind";
  } catch (const EEngineError& e) {
    EXPECT_STREQ(e.what(), "Incompatible contexts");
  }
}

TEST(GLQtContext, AWidgetKeepsItsContextInAnotherWindow) {
  TGLQtContext context;
  QWidget first, second;
  auto* viewer = new TestViewer(context, &first);
  Show(first);
  viewer->setParent(&second);
  Show(second);
  viewer->show();
  // What the move asked of Qt done: a new context would be made meanwhile.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(viewer->contextsCreated, 1);  // one share group: Qt keeps the context
  EXPECT_TRUE(context.HasPlatformContext());
}

TEST(GLQtContext, AContextWhoseWidgetGoesHandsItsListsOverAndTellsSo) {
  TGLQtContext offscreen;
  offscreen.CreateOffscreen(nullptr, 16, 16);
  TGLQtContext context;
  auto viewer = std::make_unique<TestViewer>(context);
  Show(*viewer);
  context.ShareListsWith(offscreen);
  int deaths = 0;
  // The callback runs once the platform context is gone, with the context as sender.
  context.OnPlatformContextDestroyed = [&](TObject* sender) {
    EXPECT_EQ(sender, &context);
    EXPECT_FALSE(context.HasPlatformContext());
    ++deaths;
  };
  context.Activate();
  TGLListHandle list;
  // The list is named and compiled in the widget's context, which shares with the offscreen one.
  list.AcquireName();
  GL().NewList(list.Handle(), GL_COMPILE);
  GL().EndList();
  context.Deactivate();

  // Destroying the widget destroys Qt's context.
  viewer.reset();

  EXPECT_EQ(deaths, 1);
  // The list handle moves to the sharing offscreen context, where the list still exists.
  EXPECT_EQ(list.RenderingContext(), &offscreen);
  EXPECT_EQ(context.OutputDevice(), nullptr);
  offscreen.Activate();
  EXPECT_TRUE(GL().IsList(list.Handle()));
  offscreen.Deactivate();
}

TEST(GLQtContext, TheRegisteredClassIsTheQtContext) {
  RegisterQtContextClass();
  // Registering twice is harmless; NewContext still makes a Qt context.
  RegisterQtContextClass();
  const std::unique_ptr<TGLContext> context = GLContextManager().NewContext();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->ClassName(), "TGLQtContext");
}

}  // namespace
