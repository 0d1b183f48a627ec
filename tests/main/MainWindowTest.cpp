/*
 * Opens the main window under the real application and checks that it is exposed, that it carries
 * the application title, that its child "GLViewer" is the view the window returns, and that the
 * view's first framebuffer is black at its centre with a compatibility-profile or pre-3 OpenGL
 * context.
 */
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "main/app/ApplicationTitle.h"
#include "main/window/MainWindow.h"
#include "main/window/View3D.h"
#include "platform/Application.h"

namespace {

TEST(MainWindow, ShowsAViewThatRendersABlackFrame) {
  Tf_Main window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle().toStdString(), kApplicationTitle);
  EXPECT_EQ(window.findChild<GLView*>("GLViewer"), window.GLViewer());

  const QImage frame = window.GLViewer()->grabFramebuffer();
  ASSERT_FALSE(frame.isNull());
  const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
  EXPECT_EQ(centre, QColor(0, 0, 0));
  EXPECT_TRUE(window.GLViewer()->context()->format().profile() == QSurfaceFormat::CompatibilityProfile ||
              window.GLViewer()->context()->format().majorVersion() < 3);
}

}  // namespace

// A custom main builds the Qt application, after PrepareOpenGL, before any test makes a widget.
int main(int argc, char** argv) {
  Application::PrepareOpenGL();
  Application app(argc, argv);
  QApplication::setApplicationName(kApplicationTitle);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
