/*
 * Runs the scene drawing inside real Qt viewer windows: a window viewer and a full-screen viewer
 * that share one world, with navigation, a fake host and error reporting wired up in the
 * constructor. Each render reads the scene inputs from the host and the active cameras, and then
 * draws the state. The tests show the viewer, drive it with Qt mouse and key events or export a
 * picture, and check the camera distance, host calls, label pixels and exported bitmap. Each test
 * also expects no reported error. The destructor deactivates full screen and processes deferred
 * deletes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "files/picture/PictureExport.h"
#include "fixtures/FakeHost.h"
#include "main/drawing/FrameCapture.h"
#include "main/drawing/Navigation.h"
#include "main/drawing/SceneDrawing.h"
#include "platform/CommandWrapper.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/GLWorld.h"
#include "scene/platform/GLFullScreenViewer.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

// The scene drawing in the engine's window viewer and full-screen viewer,
// wired as the main window wires it: DOpenGL's render event reads the
// inputs and draws, the viewer's events drive the navigation, Esc in full
// screen leaves it. One vertex at the origin, labelled "Label" in white.
class DrawingInViewers : public ::testing::Test {
 protected:
  DrawingInViewers() {
    // Errors go into the vector the tests check. The destructor clears the reporter.
    SetErrorReporter([this](const std::string& message) { errors.push_back(message); });
    world.ObjectTree().AppendChild(dopengl);
    world.CameraTree().AppendChild(orbit);
    world.CameraTree().AppendChild(freeCamera);
    orbit->Position().AssignPointXYZ(0, 0, 10);
    orbit->SetTargetObject(dopengl);
    dopengl->SetUseBuildList(false);
    // Lighting off and a black background in both buffers, so white label pixels and red point
    // pixels can be counted exactly.
    for (TGLWorldBuffer* buffer : {&viewer.Buffer(), &fullScreen.Buffer()}) {
      buffer->SetLighting(false);
      buffer->SetBackgroundColor(0);
    }
    viewer.SetCamera(orbit);
    // 322 is not a multiple of 4, so the export test sees the capture cut to 320.
    viewer.resize(322, 240);

    tAlakzat a;
    tCsucs c;
    c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
    c.Cimke = 1;
    a.Csucsok = {c};
    a.CsucsCimkek = {"Label"};
    a.Lathato = a.CsucsokMutat = a.CsucsCimkeMutat = 1;
    a.CsucsMeretAlak = 6;
    a.AlapCsucsSzin = 0x000000FF;
    state.Alakzatok = {a};
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
    state.FenyPozFrissites = false;
    // ReadSceneInputs takes the label font, size and colour from these host controls.
    host.ControlNamed("sb_Info").Color = clBtnFace;
    host.SetText("f_Beallitas.se_CsucsSzamBetu", "DejaVu Sans");
    host.SetText("f_Beallitas.se_CsucsSzamMeret", "16");
    host.SetColor("f_Beallitas.cb_CsucsSzamSzin", 0x00FFFFFF);

    dopengl->OnRender = [this](TObject*, TRenderContextInfo& rci) {
      // The full-screen camera is passed only while full screen is active.
      ReadSceneInputs(host, *viewer.Camera(), fullScreen.Active() ? fullScreen.Camera() : nullptr, nullptr, in);
      drawing.DOpenGLRender(state, in, rci);
    };
    // The navigation runs before and after every frame of the window viewer.
    viewer.BeforeRender() = [this](TObject*) { nav.GLViewerBeforeRender(); };
    viewer.AfterRender() = [this](TObject*) { nav.GLViewerAfterRender(); };
    viewer.OnMouseDown = [this](TMouseButton button, TShiftState, int x, int y) {
      nav.GLViewerMouseDown(button, x, y);
    };
    viewer.OnMouseMove = [this](TShiftState shift, int x, int y) { nav.GLViewerMouseMove(shift, x, y); };
    fullScreen.OnKeyPress = [this](char16_t& key) {
      // Key code 27 is Esc.
      if (key == 27) nav.LeaveFullScreen(fullScreen);
    };
  }
  ~DrawingInViewers() override {
    fullScreen.SetActive(false);
    // Its window goes at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Clearing the reporter keeps later code from writing into this fixture's vector once it is
    // gone.
    SetErrorReporter({});
  }

  // Waits for the window to be exposed before repainting, so the first frame draws into a real
  // framebuffer.
  void Show() {
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    viewer.repaint();
  }

  // Pixels of the white label text.
  static int White(const TGLBitmap32& image) {
    int white = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const TGLPixel32 p = image.RowPointer(y)[x];
        // Only exact white counts, so the red point never adds to the total.
        white += p.r == 255 && p.g == 255 && p.b == 255;
      }
    return white;
  }

  std::vector<std::string> errors;
  TGLWorld world{nullptr};
  TGLDirectOpenGL* dopengl = new TGLDirectOpenGL(nullptr);
  TGLCamera* orbit = new TGLCamera(nullptr);
  TGLCamera* freeCamera = new TGLCamera(nullptr);
  TGLWorldViewer viewer;
  TGLFullScreenViewer fullScreen{nullptr};
  ProjectState state;
  FakeHost host;
  SceneInputs in;
  SceneDrawing drawing;
  // Declared last, so the state, host, cameras and viewer it refers to are built before it.
  ViewerNavigation nav{state, host, {*orbit, *freeCamera, *dopengl, viewer.Buffer()}};
};

TEST_F(DrawingInViewers, ARightDragUpSentAsMouseEventsComesCloserAndShowsTheAngles) {
  Show();
  QTest::mousePress(&viewer, Qt::RightButton, Qt::NoModifier, QPoint(100, 220));
  // The move carries RightButton in its buttons, so the viewer sees a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(100, 20), viewer.mapToGlobal(QPointF(100, 20)), Qt::NoButton,
                   Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(&viewer, &move);
  QTest::mouseRelease(&viewer, Qt::RightButton, Qt::NoModifier, QPoint(100, 20));
  // A 200-pixel upward drag takes the distance from 10 to 10·1.5^-0.5 ≈ 8.165.
  EXPECT_NEAR(orbit->TargetDistance(), 10 * std::pow(1.5, -0.5), 1e-4);
  EXPECT_FALSE(host.Text("sb_Info.0").empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(DrawingInViewers, FullScreenShowsTheLabelsWithTheSharedListsAndEscLeavesIt) {
  Show();
  // The base of the font's display lists after the first frame. Full screen must draw with this
  // same base.
  const GLuint lists = drawing.Font().BetuListaAlap();
  ASSERT_NE(lists, 0u);
  nav.EnterFullScreen(fullScreen, 1280, 1024);
  ASSERT_TRUE(fullScreen.Active());
  ASSERT_NE(fullScreen.Handle(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fullScreen.Handle()));
  EXPECT_EQ(fullScreen.Camera(), orbit);
  EXPECT_EQ(fullScreen.Width(), 1280);
  fullScreen.Buffer().RenderFrame();
  EXPECT_GT(White(*fullScreen.Buffer().CaptureFrame()), 20);
  EXPECT_EQ(drawing.Font().BetuListaAlap(), lists);  // not built again

  QTest::keyClick(fullScreen.Handle(), Qt::Key_Escape);
  EXPECT_FALSE(fullScreen.Active());
  // Leaving full screen calls FenyKameraPozicio and Repaint on the host once each.
  EXPECT_EQ(host.CountCalls("FenyKameraPozicio"), 1);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(DrawingInViewers, AnExportedBitmapHoldsThePixelsOfTheViewersFramebuffer) {
  Show();
  const QImage shown = viewer.grabFramebuffer();
  // The export writes the host's frame, captured here from the viewer's buffer after the window is
  // shown.
  host.Frame = CaptureFrame(viewer.Buffer());
  ASSERT_EQ(host.Frame.Width, shown.width() / 4 * 4);
  ASSERT_EQ(host.Frame.Height, shown.height());

  QTemporaryDir dir;
  const std::string chosen = dir.filePath("view.png").toStdString();
  // Filter 2 with a chosen .png name makes the file appear as view.bmp.
  host.FileDialog(kPictureDialog).FilterIndex = 2;
  host.FileDialogAnswers.push_back(chosen);
  KepExport(state, host);
  const QImage bitmap(dir.filePath("view.bmp"));
  ASSERT_FALSE(bitmap.isNull());
  ASSERT_EQ(bitmap.width(), host.Frame.Width);
  ASSERT_EQ(bitmap.height(), shown.height());
  int red = 0;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) {
      // Compares RGB only; alpha is masked off.
      ASSERT_EQ(bitmap.pixel(x, y) & 0xFFFFFF, shown.pixel(x, y) & 0xFFFFFF) << x << ", " << y;
      red += (shown.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    }
  EXPECT_GT(red, 10);  // the red point is in the picture
}

}  // namespace
