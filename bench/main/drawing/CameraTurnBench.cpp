// Frames while the camera turns, as a user meets them: the program's main
// window (its own start-up, shown at its default size under the X server
// the benchmark runs under, xvfb-run with LIBGL_ALWAYS_SOFTWARE=1) with the
// test torus's project opened (bench/files/peers: 200,000 and 1,000,000
// faces, the lights, camera and colours of a new project), turned by a held
// left-button drag of a few pixels a frame, there and back; beside it a small Coin3D viewer
// drawing the same mesh from our VRML 1.0 export into a window of the same
// size, from the same camera with one light at it, turned as far around the
// same axis each frame. A frame is the turn, the repaint (drawn and put on
// the window by the event loop) and glFinish. Our frames are timed with the faces alone and
// with the vertex points and edges shown too (as the project opens).
//
// Run with --benchmark_enable_random_interleaving=true and repetitions, so
// that the machine's load falls on every side alike; the load is printed
// with the figures.
#include <benchmark/benchmark.h>

#include <Inventor/SbLinear.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoPointLight.h>
#include <Inventor/nodes/SoSeparator.h>

#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTest>

#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/files/peers/PeerFiles.h"
#include "bench/support/BenchMainWindow.h"
#include "bench/support/RunFigures.h"
#include "files/project/ProjectFiles.h"
#include "main/commands/ViewCommands.h"
#include "platform/Action.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

// Pixels a frame's drag moves; the orbit camera turns half a degree a pixel.
// The camera swings there and back, 50 frames each way, so that every
// benchmark's frames show the same views.
constexpr int kDragStep = 4;
constexpr double kDegreesPerFrame = 0.5 * kDragStep;
constexpr int kSwingFrames = 50;

// How many steps from its start the camera stands at frame `frame`.
int Swing(int frame) {
  const int at = frame % (2 * kSwingFrames);
  return at <= kSwingFrames ? at : 2 * kSwingFrames - at;
}

Tf_Main* theWindow = nullptr;

const PeerFiles& Files(int faces) {
  static std::map<int, std::unique_ptr<PeerFiles>> files;
  std::unique_ptr<PeerFiles>& made = files[faces];
  if (!made) made = std::make_unique<PeerFiles>(faces);
  return *made;
}

// Runs the event loop until the view has put its next frame on the window
// (Qt composes the window and swaps its buffers), then waits for OpenGL to
// finish. The view is asked for the frame by its own update(): the main
// window's view renders only a frame asked of it, and would otherwise swap
// its last one without drawing the scene.
template <class View>
void AwaitFrame(View& view) {
  bool swapped = false;
  const QMetaObject::Connection done = QObject::connect(&view, &QOpenGLWidget::frameSwapped, [&] { swapped = true; });
  view.update();
  while (!swapped) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  QObject::disconnect(done);
  view.makeCurrent();
  QOpenGLContext::currentContext()->functions()->glFinish();
  view.doneCurrent();
}

// The camera the window's frame is drawn with: where it is, where it looks,
// which way is up and the vertical angle it sees, read from its matrices.
struct Pose {
  SbVec3f Position, Direction, Up;
  float HeightAngle = 0, Near = 0, Far = 0;
};

// The main window with `faces` of the torus opened, showing what `shown`
// asks of its points and edges.
class OurView {
 public:
  void Open(int faces, bool pointsAndEdges) {
    Tf_Main& window = *theWindow;
    if (faces != faces_) {
      ProjectBetoltes(window.State(), window.GetHost(), Files(faces).ProjectFile());
      faces_ = faces;
      pointsAndEdges_ = true;
    }
    // Through the display switches of the View menu, as a user turns them.
    if (pointsAndEdges != pointsAndEdges_) {
      ViewSwitchMenuClicked(window.State(), window.GetHost(), ViewSwitch::Vertices);
      ViewSwitchMenuClicked(window.State(), window.GetHost(), ViewSwitch::Edges);
      pointsAndEdges_ = pointsAndEdges;
    }
    // The project's camera again, and a drag held from the left of the
    // view's middle.
    if (frame_ > 0) Mouse(QEvent::MouseButtonRelease, At(frame_));
    window.Action("mi_KameraHome")->trigger();
    frame_ = 0;
    Mouse(QEvent::MouseButtonPress, At(0));
    AwaitFrame(window.GLViewer());
    AwaitFrame(window.GLViewer());
  }
  void Frame() {
    ++frame_;
    Mouse(QEvent::MouseMove, At(frame_));
    AwaitFrame(theWindow->GLViewer());
  }
  // The camera of the window's frame, read while drawing one.
  Pose CameraPose() {
    Pose pose;
    TGLDirectOpenGL& dopengl = theWindow->DOpenGL();
    const TDirectRenderEvent draw = dopengl.OnRender;
    dopengl.OnRender = [&](TObject* sender, TRenderContextInfo& rci) {
      QOpenGLFunctions& gl = *QOpenGLContext::currentContext()->functions();
      float m[16], p[16];
      gl.glGetFloatv(GL_MODELVIEW_MATRIX, m);
      gl.glGetFloatv(GL_PROJECTION_MATRIX, p);
      // The eye's axes in world space are the rows of the rotation.
      const SbVec3f right(m[0], m[4], m[8]), up(m[1], m[5], m[9]), back(m[2], m[6], m[10]);
      const SbVec3f shift(m[12], m[13], m[14]);
      pose.Position = -(right * shift[0] + up * shift[1] + back * shift[2]);
      pose.Direction = -back;
      pose.Up = up;
      pose.HeightAngle = 2 * std::atan(1 / p[5]);
      pose.Near = p[14] / (p[10] - 1);
      pose.Far = p[14] / (p[10] + 1);
      draw(sender, rci);
    };
    AwaitFrame(theWindow->GLViewer());
    dopengl.OnRender = draw;
    if (!(pose.HeightAngle > 0)) throw std::runtime_error("The window drew no frame to read its camera from");
    return pose;
  }

 private:
  // Where the held drag is at frame `frame`.
  static QPoint At(int frame) {
    const TGLWorldViewer& viewer = theWindow->GLViewer();
    return {viewer.width() / 2 - kDragStep * kSwingFrames / 2 + kDragStep * Swing(frame), viewer.height() / 2};
  }
  void Mouse(QEvent::Type type, QPoint at) {
    TGLWorldViewer& viewer = theWindow->GLViewer();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewer.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&viewer, &event);
  }

  int faces_ = 0;
  bool pointsAndEdges_ = true;
  int frame_ = 0;
};

OurView& Ours() {
  static OurView view;
  return view;
}

// A Coin3D scene drawn by its GL render action into a widget of its own.
class CoinView : public QOpenGLWidget {
 public:
  CoinView() {
    root_->ref();
    root_->addChild(camera_);
    root_->addChild(light_);
  }
  ~CoinView() override { root_->unref(); }

  void Open(int faces, const Pose& pose, QSize size) {
    if (faces != faces_) {
      if (scene_) root_->removeChild(scene_);
      SoInput input;
      if (!input.openFile(Files(faces).Vrml().c_str())) throw std::runtime_error("Coin3D cannot open the VRML file");
      scene_ = SoDB::readAll(&input);
      if (!scene_) throw std::runtime_error("Coin3D cannot read the VRML file");
      root_->addChild(scene_);
      faces_ = faces;
    }
    pose_ = pose;
    angle_ = 0;
    frame_ = 0;
    camera_->heightAngle = pose.HeightAngle;
    camera_->nearDistance = pose.Near;
    camera_->farDistance = pose.Far;
    Turn();
    resize(size);
    // Beside the main window, not over its view (the screen is wide enough).
    theWindow->move(0, 0);
    move(theWindow->frameGeometry().right() + 10, 0);
    show();
    if (!QTest::qWaitForWindowExposed(this)) throw std::runtime_error("The Coin3D view did not show");
    AwaitFrame(*this);
    AwaitFrame(*this);
    if (!ShowsTheMesh()) throw std::runtime_error("The Coin3D view shows nothing of the torus");
  }
  void Frame() {
    angle_ = static_cast<float>(Swing(++frame_) * kDegreesPerFrame * M_PI / 180);
    Turn();
    AwaitFrame(*this);
  }

 protected:
  void paintGL() override {
    QOpenGLFunctions& gl = *context()->functions();
    gl.glClearColor(0, 0, 0, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const qreal ratio = devicePixelRatio();
    SoGLRenderAction action(SbViewportRegion(static_cast<short>(width() * ratio), static_cast<short>(height() * ratio)));
    action.setCacheContext(cacheContext_);
    action.apply(root_);
  }

 private:
  // Whether the frame shows anything on the black background: a camera
  // that misses the torus would leave the peer's frames with nothing to
  // draw.
  bool ShowsTheMesh() {
    const QImage frame = grabFramebuffer();
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        if (qGray(frame.pixel(x, y)) > 0) return true;
    return false;
  }
  // The camera turned about the window camera's up axis through the point
  // it looks at, by the angle the frames have come.
  void Turn() {
    const SbVec3f target = pose_.Position + pose_.Direction * pose_.Position.length();
    SbVec3f offset;
    SbRotation(pose_.Up, angle_).multVec(pose_.Position - target, offset);
    camera_->position = target + offset;
    camera_->pointAt(target, pose_.Up);
    light_->location = camera_->position.getValue();
  }

  SoSeparator* root_ = new SoSeparator;
  SoPerspectiveCamera* camera_ = new SoPerspectiveCamera;
  SoPointLight* light_ = new SoPointLight;
  SoNode* scene_ = nullptr;
  int faces_ = 0;
  Pose pose_;
  float angle_ = 0;
  int frame_ = 0;
  const std::uint32_t cacheContext_ = SoGLCacheContextElement::getUniqueCacheContext();
};

CoinView& Coin() {
  static CoinView* view = new CoinView;
  return *view;
}

// The CPU time of every thread of the process, in ms: what the frames cost
// whatever else the machine runs.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the frames, counting the CPU time of all threads per frame beside
// the time.
template <class View>
void Frames(benchmark::State& st, View& view) {
  const double cpu = ProcessCpuMs();
  for (auto _ : st) view.Frame();
  st.counters["faces"] = static_cast<double>(st.range(0));
  st.counters["cpu_ms"] = benchmark::Counter((ProcessCpuMs() - cpu) / static_cast<double>(st.iterations()));
  st.SetLabel("load " + Load());
}

void BM_OurFrameFacesOnly(benchmark::State& st) {
  Ours().Open(static_cast<int>(st.range(0)), false);
  Frames(st, Ours());
}

void BM_OurFramePointsAndEdges(benchmark::State& st) {
  Ours().Open(static_cast<int>(st.range(0)), true);
  Frames(st, Ours());
}

void BM_CoinFrame(benchmark::State& st) {
  const int faces = static_cast<int>(st.range(0));
  Ours().Open(faces, false);
  Coin().Open(faces, Ours().CameraPose(), theWindow->GLViewer().size());
  Frames(st, Coin());
}

}  // namespace

BENCHMARK(BM_OurFrameFacesOnly)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OurFramePointsAndEdges)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CoinFrame)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  SetUpProgramHeap(argv);
  Application::PrepareOpenGL();
  Application app(argc, argv);
  SoDB::init();
  const std::unique_ptr<Tf_Main> window = BenchMainWindow();
  theWindow = window.get();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete &Coin();
  theWindow = nullptr;
  return 0;
}
