// Shows one square of the scene engine in a viewer window; dragging with the
// left mouse button orbits the camera around it. With --screenshot <file>
// it renders one frame, writes it as PNG and exits.

#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/Application.h"
#include "scene/platform/GLBitmap32Pictures.h"
#include "scene/platform/GLWorldViewer.h"
#include "tools/scene-demo/DemoScene.h"

namespace {

// How long the first frame may take before the screenshot gives up.
constexpr int kFirstFrameTimeoutMs = 30000;

// After the viewer's first frame: writes it to `file` and ends the program,
// with exit code 1 when it cannot be written or no frame comes.
void ScreenshotFirstFrame(TGLWorldViewer& viewer, const QString& file) {
  auto taken = std::make_shared<bool>(false);
  viewer.AfterRender() = [&viewer, file, taken](TObject*) {
    if (std::exchange(*taken, true)) return;
    // Once the frame has ended: the capture activates the context again.
    QTimer::singleShot(0, &viewer, [&viewer, file] {
      const QImage picture = ToWinBitmap32(*viewer.Buffer().CaptureFrame());
      if (picture.save(file, "PNG")) {
        QCoreApplication::exit(0);
        return;
      }
      std::fprintf(stderr, "Cannot write %s\n", qPrintable(file));
      QCoreApplication::exit(1);
    });
  };
  QTimer::singleShot(kFirstFrameTimeoutMs, &viewer, [] {
    std::fprintf(stderr, "No frame was rendered\n");
    QCoreApplication::exit(1);
  });
}

}  // namespace

int main(int argc, char** argv) {
  Application::PrepareOpenGL();
  Application app(argc, argv);
  app.setApplicationName("Vexor 3D scene demo");

  QCommandLineParser parser;
  parser.setApplicationDescription("Shows one square of the scene engine. Drag with the left mouse button to orbit.");
  parser.addHelpOption();
  const QCommandLineOption screenshot("screenshot", "Render one frame, write it to <file> as PNG and exit.", "file");
  parser.addOption(screenshot);
  parser.process(app);

  DemoScene scene;
  TGLWorldViewer viewer;
  viewer.setWindowTitle(app.applicationName());
  viewer.resize(640, 480);
  scene.ShowIn(viewer);
  if (parser.isSet(screenshot)) ScreenshotFirstFrame(viewer, parser.value(screenshot));
  viewer.show();
  return app.exec();
}
