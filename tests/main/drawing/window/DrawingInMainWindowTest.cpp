// The scene drawing as the main window wires it: DOpenGL's render event,
// the viewers' mouse, full screen, camera modes and projections through the
// menus and the Host, the Lights page and the step-size popup.
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <GL/glu.h>

#include <cmath>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/flat/SpinEdit.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/xp/XPCheckbox.h"
#include "files/picture/PictureExport.h"
#include "main/drawing/window/DrawingWiring.h"
#include "model/ProjectLifecycle.h"
#include "platform/Action.h"
#include "platform/FileDialogs.h"
#include "platform/ScreenCursor.h"
#include "platform/core/NumberText.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/platform/GLFullScreenViewer.h"
#include "scene/platform/GLWorldViewer.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// Builds on the main-window fixture. Each test gets the window's viewer and its DrawingWiring, and
// the orbit camera starts at (300, 400, 1000).
class DrawingInMainWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    viewer = &window->GLViewer();
    wiring = window->findChild<DrawingWiring*>();
    // findChild returns null when no DrawingWiring is a child, and the assert stops the test
    // before any use.
    ASSERT_NE(wiring, nullptr);
    // Beyond the near plane of the window's long focal length.
    window->GLC_Koruljar().Position().AssignPointXYZ(300, 400, 1000);
  }

  // One solid with one red vertex at the origin, shown.
  void RedVertexAtOrigin() {
    tAlakzat a;
    tCsucs c;
    c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
    a.Csucsok = {c};
    a.Lathato = a.CsucsokMutat = 1;
    a.CsucsMeretAlak = 8;
    // Red in 0x00BBGGRR, point size 8, axes off, so only the point lights pixels.
    a.AlapCsucsSzin = 0x000000FF;
    ProjectState& state = window->State();
    state.Alakzatok = {a};
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
    state.KoordTengelyMutat = false;
  }

  // Draws a frame, noting where the origin lands (gluProject with the
  // frame's own matrices, window rows counted from the top).
  QImage Frame() {
    // Wraps the current render handler for one grab. The original handler draws, then the origin
    // is projected with the matrices the frame left, and the handler is restored afterwards.
    auto& dopengl = window->DOpenGL();
    const TDirectRenderEvent draw = dopengl.OnRender;
    dopengl.OnRender = [&](TObject* sender, TRenderContextInfo& rci) {
      draw(sender, rci);
      GLdouble model[16], projection[16];
      GLint view[4];
      glGetDoublev(GL_MODELVIEW_MATRIX, model);
      glGetDoublev(GL_PROJECTION_MATRIX, projection);
      glGetIntegerv(GL_VIEWPORT, view);
      GLdouble x = 0, y = 0, z = 0;
      gluProject(0, 0, 0, model, projection, view, &x, &y, &z);
      // gluProject counts y from the bottom, and view[3]-1-y turns it into an image row. For
      // example, y = 99.6 in a view 200 high rounds to 100 and gives row 99.
      origin = QPoint(static_cast<int>(std::lround(x)), view[3] - 1 - static_cast<int>(std::lround(y)));
    };
    // grabFramebuffer renders a frame, which runs the wrapped handler and sets origin.
    const QImage image = viewer->grabFramebuffer();
    dopengl.OnRender = draw;
    return image;
  }

  void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // sendEvent delivers straight to the viewer, so its handlers have run by the time this
    // returns.
    QMouseEvent event(type, at, viewer->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewer, &event);
  }

  bool Ticked(const char* action) const { return window->Action(action)->isChecked(); }

  TGLWorldViewer* viewer = nullptr;
  DrawingWiring* wiring = nullptr;
  QPoint origin;
};

TEST_F(DrawingInMainWindow, ARedVertexAtTheOriginLandsAtItsProjectedPixelOnBlack) {
  RedVertexAtOrigin();
  const QImage image = Frame();
  ASSERT_TRUE(image.rect().contains(origin));
  EXPECT_EQ(image.pixel(origin) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0u) << "the background is black";
}

TEST_F(DrawingInMainWindow, TheAxesShowInTheirColoursAlongTheirProjections) {
  window->State().KoordTengelyMutat = true;
  Host& host = window->GetHost();
  const QImage image = Frame();
  // The +X axis leaves the origin towards +X: a few pixels along it carry
  // the Options dialog's +X colour.
  const TColor x = host.Color("f_Beallitas.cb_XColor");
  // The low byte of TColor is red, so the bytes are reordered for qRgb. For example, 0x0000FF80
  // gives red 0x80, green 0xFF and blue 0.
  const QRgb expected = qRgb(x & 0xFF, (x >> 8) & 0xFF, (x >> 16) & 0xFF);
  int found = 0;
  // Searches a band from 3 to 39 pixels right of the origin and ±3 rows around it.
  for (int dx = 3; dx < 40; ++dx)
    for (int dy = -3; dy <= 3; ++dy) {
      const QPoint p = origin + QPoint(dx, dy);
      if (image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == (expected & 0xFFFFFF)) ++found;
    }
  EXPECT_GT(found, 5);
}

TEST_F(DrawingInMainWindow, ARightDragZoomsWithCursorFourAndTheAnglesInTheStatusBar) {
  // The camera is put on the Z axis, so both angles in the status bar read zero.
  window->GLC_Koruljar().Position().AssignPointXYZ(0, 0, 1000);
  const double before = window->GLC_Koruljar().TargetDistance();
  SendMouse(QEvent::MouseButtonPress, {100, 220}, Qt::RightButton, Qt::RightButton);
  // Cursor 4 shows while the right button is held, and the default cursor returns on release.
  EXPECT_EQ(viewer->cursor().shape(), Cursors(4).shape());
  SendMouse(QEvent::MouseMove, {100, 20}, Qt::NoButton, Qt::RightButton);
  SendMouse(QEvent::MouseButtonRelease, {100, 20}, Qt::RightButton, Qt::NoButton);
  // A 200-pixel upward drag scales the distance by 1.5^-0.5 ≈ 0.8165.
  EXPECT_NEAR(window->GLC_Koruljar().TargetDistance(), before * std::pow(1.5, -0.5), 1e-3);
  EXPECT_EQ(viewer->cursor().shape(), Cursors(crDefault).shape());
  // The expected text uses the locale's decimal separator, for example "[0,00°; 0,00°]" where it
  // is a comma.
  const std::string zero = std::string("0") + DecimalSeparator() + "00°";
  EXPECT_EQ(window->GetHost().Text("sb_Info.0"), "[" + zero + "; " + zero + "]");
}

TEST_F(DrawingInMainWindow, CameraModesTickBothCopiesAndSwitchTheViewersCamera) {
  // Each camera mode has two menu copies that must tick together. In free-look mode a left press
  // shows cursor 2.
  window->Action("mi_MenuKorbenezes")->trigger();
  EXPECT_EQ(viewer->Camera(), &window->GLC_Szabad());
  EXPECT_TRUE(Ticked("mi_MenuKorbenezes"));
  EXPECT_TRUE(Ticked("mi_KorbeNezes"));
  EXPECT_FALSE(Ticked("mi_MenuKorbejaras"));
  EXPECT_FALSE(Ticked("mi_KorbeJaras"));
  SendMouse(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(viewer->cursor().shape(), Cursors(2).shape());
  SendMouse(QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);

  window->Action("mi_KorbeJaras")->trigger();
  EXPECT_EQ(viewer->Camera(), &window->GLC_Koruljar());
  EXPECT_TRUE(Ticked("mi_MenuKorbejaras"));
  EXPECT_TRUE(Ticked("mi_KorbeJaras"));
}

TEST_F(DrawingInMainWindow, TheCameraButtonAndCtrlHPutTheCameraBackWhereTheProjectKeptIt) {
  UjAlakzatFelvetel(window->State(), window->GetHost(), "Solid");  // Ctrl+H needs one
  // Both commands move the orbit camera to ProjectKameraPoz, mark the project modified and clear
  // ProjectKameraVissza.
  for (const char* command : {"tb_KameraMod", "mi_KameraHome"}) {
    SCOPED_TRACE(command);
    window->State().ProjectKameraPoz = {0, 0, 500};
    window->State().Modositott = false;
    window->GLC_Koruljar().Position().AssignPointXYZ(300, 400, 1000);
    window->Action(command)->trigger();
    EXPECT_FLOAT_EQ(window->GLC_Koruljar().Position().Z(), 500);
    EXPECT_FLOAT_EQ(window->GLC_Koruljar().Position().X(), 0);
    EXPECT_TRUE(window->State().Modositott);
    EXPECT_FALSE(window->State().ProjectKameraVissza);
  }
}

// After an open, the camera goes where the project kept it once the next
// frame is drawn, and the view it shows then is drawn by a frame of its
// own; a camera that stood there already leaves the picture as the frame
// drew it, and no frame follows.
TEST_F(DrawingInMainWindow, TheRestoredCameraIsDrawnByAFrameOfItsOwnWhereItMoved) {
  RedVertexAtOrigin();
  viewer->repaint();
  // A first repaint and wait let earlier frames finish before any are counted.
  QTest::qWait(200);
  int frames = 0;
  auto& dopengl = window->DOpenGL();
  const TDirectRenderEvent draw = dopengl.OnRender;
  dopengl.OnRender = [&](TObject* sender, TRenderContextInfo& rci) {
    ++frames;
    draw(sender, rci);
  };
  ProjectState& state = window->State();
  // The first pass starts from the fixture's camera at z 1000 and expects two frames. By the
  // second pass the camera already stands at z 500, and one frame is expected.
  for (const auto& [name, expected] : {std::pair{"moved", 2}, std::pair{"there already", 1}}) {
    SCOPED_TRACE(name);
    state.ProjectKameraPoz = {0, 0, 500};
    state.ProjectKameraVissza = true;
    frames = 0;
    viewer->repaint();
    // qWait processes events, so a frame that follows the restore is counted.
    QTest::qWait(200);
    EXPECT_EQ(frames, expected);
    EXPECT_FALSE(state.ProjectKameraVissza);
    EXPECT_FLOAT_EQ(window->GLC_Koruljar().Position().Z(), 500);
  }
  dopengl.OnRender = draw;
}

TEST_F(DrawingInMainWindow, TheHostsProjectionsRunTheMenusAndKeepThePicturesSize) {
  TGLCamera& orbit = window->GLC_Koruljar();
  // Each projection call from the host must tick both copies of its menu item, and perspective
  // leaves the scene scale at 1.
  window->GetHost().Ortogonalis();
  EXPECT_EQ(orbit.CameraStyle(), TGLCameraStyle::csOrthogonal);
  EXPECT_TRUE(Ticked("mi_Ortogonalis"));
  EXPECT_TRUE(Ticked("mi_Ortho"));
  window->GetHost().Perspektiv();
  EXPECT_EQ(orbit.CameraStyle(), TGLCameraStyle::csPerspective);
  EXPECT_FLOAT_EQ(orbit.SceneScale(), 1);
  EXPECT_TRUE(Ticked("mi_Perspektiv"));
  EXPECT_TRUE(Ticked("mi_Pers"));
}

TEST_F(DrawingInMainWindow, FullScreenFromTheMenuOrButtonLeftByEscOrADoubleClick) {
  RedVertexAtOrigin();
  window->Action("mi_FullScr")->trigger();
  TGLFullScreenViewer& fullScreen = window->GLFullScr();
  ASSERT_TRUE(fullScreen.Active());
  // Full screen takes the viewer's current camera. Esc and a double click each leave it.
  EXPECT_EQ(fullScreen.Camera(), viewer->Camera());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fullScreen.Handle()));
  QTest::keyClick(fullScreen.Handle(), Qt::Key_Escape);
  EXPECT_FALSE(fullScreen.Active());

  window->Action("tb_FullScr")->trigger();
  ASSERT_TRUE(fullScreen.Active());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fullScreen.Handle()));
  QTest::mouseDClick(fullScreen.Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_FALSE(fullScreen.Active()) << "a double click leaves too";
}

TEST_F(DrawingInMainWindow, TheLightsPageWritesTheLightRecords) {
  ProjectState& state = window->State();
  UjAlakzatFelvetel(state, window->GetHost(), "Lit");  // the page serves a project with a solid
  auto* x = Named<TflCustomFlatFloatEdit>("le_Feny1PozX");
  // The text is built with the locale's separator, so it parses as 2.5.
  x->setText(QString("2") + QChar(DecimalSeparator()) + "5");
  EXPECT_FLOAT_EQ(state.Feny1.X, 2.5f);
  EXPECT_TRUE(state.Modositott);
  x->setText("-");
  EXPECT_FLOAT_EQ(state.Feny1.X, 2.5f) << "a number still being typed changes nothing";

  // Intensity 0 reaches the light record and the fourth component of the drawing's work position,
  // and flags the light positions for refresh.
  Named<TflCustomFlatFloatSpinEdit>("se_Feny2Int")->SetValue(0);
  EXPECT_FLOAT_EQ(state.Feny2.Intenzitas, 0);
  EXPECT_FLOAT_EQ(wiring->Drawing().WorkPositions().Feny2MunkaPoz[3], 0);
  EXPECT_TRUE(state.FenyPozFrissites);

  auto* headlight = Named<TVcXPCheckbox>("cb_KameraFeny1");
  // Two clicks toggle the headlight one way and then back. After each click the position fields
  // are enabled exactly when the headlight is unchecked.
  for (int click = 0; click < 2; ++click) {
    const bool before = headlight->Checked();
    QTest::mouseClick(headlight, Qt::LeftButton);
    ASSERT_NE(headlight->Checked(), before);
    EXPECT_EQ(x->isEnabled(), before) << "a light at the camera has no position to type";
    EXPECT_EQ(Named<QWidget>("le_Feny1PozZ")->isEnabled(), before);
  }

  Named<TVcOfficeColorButton>("cb_KornyFeny")->SetSelectedColor(0x0000FF80);
  // Each channel byte is multiplied by 0.0039215 (≈1/255): red 0x80 = 128 gives ≈0.502, and green
  // 0xFF gives ≈1.0.
  EXPECT_NEAR(state.KornyezetiFeny[0], 128 * 0.0039215f, 1e-6);
  EXPECT_NEAR(state.KornyezetiFeny[1], 255 * 0.0039215f, 1e-6);
}

TEST_F(DrawingInMainWindow, TheStepPopupTicksAndSetsTheStepOfTheEditorItOpenedOn) {
  auto* edgeWidth = Named<TflCustomFlatFloatSpinEdit>("se_AlakElVastagsag");
  auto* menu = Named<TVcPopupMenu>("pm_Lepeskoz");
  QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5}, edgeWidth->mapToGlobal(QPoint(5, 5)));
  // A zero-delay timer closes the popup from the event loop, and QTRY_VERIFY waits until it is
  // hidden.
  QTimer::singleShot(0, menu, [menu] { menu->close(); });
  QApplication::sendEvent(edgeWidth, &request);
  QTRY_VERIFY(!menu->isVisible());
  // The wiring remembers which editor opened the popup, so the step chosen later changes only that
  // editor.
  ASSERT_EQ(wiring->StepSizeOpener(), edgeWidth);
  EXPECT_TRUE(Ticked("mi_Lepeskoz01")) << "the editor's step is 0.1";
  EXPECT_FALSE(Ticked("mi_Lepeskoz1"));

  window->Action("mi_Lepeskoz05")->trigger();
  EXPECT_DOUBLE_EQ(edgeWidth->Increment(), 0.5);
  EXPECT_DOUBLE_EQ(Named<TflCustomFlatFloatSpinEdit>("se_AlakCsucsMeret")->Increment(), 0.1) << "the other kept";
}

TEST_F(DrawingInMainWindow, TheCapturedFrameIsTheViewersFramebufferCutToAWidthOfFour) {
  RedVertexAtOrigin();
  const QImage shown = Frame();
  const FrameImage frame = window->GetHost().CaptureFrame();
  ASSERT_EQ(frame.Width, shown.width() / 4 * 4);
  ASSERT_EQ(frame.Height, shown.height());
  // The captured frame's rows are top first, like origin. For example, width 320 and origin (160,
  // 100) give index 32160.
  EXPECT_EQ(frame.Pixels[static_cast<std::size_t>(origin.y() * frame.Width + origin.x())] & 0xFFFFFF, 0xFF0000u);
}

TEST_F(DrawingInMainWindow, APictureExportedAsBitmapHoldsTheViewersFramebuffer) {
  RedVertexAtOrigin();
  const QImage shown = Frame();
  QTemporaryDir dir;
  // The dialog service answers with a bare file name and filter 2, and the export writes view.bmp.
  SetFileDialogService([&](FileDialogKind, TFileDialogSettings& settings) {
    settings.FileName = dir.filePath("view");
    settings.FilterIndex = 2;  // Windows Bitmap
    return true;
  });
  KepExport(window->State(), window->GetHost());
  // Reset right after the export, so the answer that points into dir does not reach later tests.
  SetFileDialogService(nullptr);
  const QImage bitmap(dir.filePath("view.bmp"));
  ASSERT_FALSE(bitmap.isNull());
  ASSERT_EQ(bitmap.width(), shown.width() / 4 * 4);
  ASSERT_EQ(bitmap.height(), shown.height());
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      ASSERT_EQ(bitmap.pixel(x, y) & 0xFFFFFF, shown.pixel(x, y) & 0xFFFFFF) << x << ", " << y;
  EXPECT_EQ(bitmap.pixel(origin) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
