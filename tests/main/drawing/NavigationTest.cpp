/*
 * Tests ViewerNavigation. It turns mouse drags in the window and full-screen viewers into orbit,
 * look, slide and zoom moves, and it swaps the view between an orbit camera and a free camera. It
 * also switches between orthogonal and perspective projection and mirrors mode and projection into
 * menu ticks through FakeHost. The fixture builds a scene on a fake GL context so that the cameras
 * can project. Expected poses mostly come from applying the same camera calls to the spare twin
 * camera and comparing. The mode lives in ProjectState, and the mouse positions are kept in public
 * fields of nav.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/FakeHost.h"
#include "fixtures/scene/FakeGLContext.h"
#include "main/drawing/Navigation.h"
#include "main/drawing/StepSizeMenu.h"
#include "platform/core/NumberText.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/GLWorld.h"
#include "scene/GLWorldBuffer.h"

namespace {

// The main scene's cameras: the orbit camera at (0, 0, 10) aimed at the
// drawing at the origin, the free camera, and the window viewer's buffer
// looking through the orbit camera, after one projection (which gives the
// near plane the formulas read).
class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    // The fake context is created and activated before any camera projects; the destructor
    // deactivates it.
    context.CreateOnDevice(nullptr);
    context.Activate();
    world.ObjectTree().AppendChild(dopengl);
    world.CameraTree().AppendChild(orbit);
    world.CameraTree().AppendChild(freeCamera);
    world.CameraTree().AppendChild(twin);
    // orbit and twin start identically, so moves repeated on twin predict orbit's result.
    for (TGLCamera* camera : {orbit, twin}) {
      camera->SetTargetObject(dopengl);
      camera->Position().AssignPointXYZ(0, 0, 10);
    }
    buffer.AssignCamera(orbit);
    // This one projection sets the near plane that the orthogonal scale formulas read.
    orbit->ApplyProjection({0, 0, 480, 433}, 480, 433, 96);
    host.ControlNamed("sb_Info").Color = clBtnFace;
  }
  ~NavigationTest() override { context.Deactivate(); }

  static std::array<float, 3> At(const TGLCamera& camera) {
    return {camera.Position().X(), camera.Position().Y(), camera.Position().Z()};
  }
  static void ExpectAt(const TGLCamera& camera, const std::array<float, 3>& where) {
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(At(camera)[k], where[k], 1e-4) << k;
  }
  // A drag from (x0, y0) to (x1, y1) in the window viewer.
  void Drag(TMouseButton button, TShiftState shift, int x0, int y0, int x1, int y1) {
    nav.GLViewerMouseDown(button, x0, y0);
    // The move carries the held button as its ssLeft or ssRight flag, combined with the keys.
    nav.GLViewerMouseMove(shift | (button == mbLeft ? ssLeft : ssRight), x1, y1);
  }

  TGLFakeCalls gl;
  TGLFakeContext context{gl, 1};
  TGLWorld world{nullptr};
  TGLWorldBuffer buffer{nullptr};
  TGLDirectOpenGL* dopengl = new TGLDirectOpenGL(nullptr);
  TGLCamera* orbit = new TGLCamera(nullptr);
  TGLCamera* freeCamera = new TGLCamera(nullptr);
  TGLCamera* twin = new TGLCamera(nullptr);  // moved by hand for comparison
  ProjectState state;
  FakeHost host;
  // nav is declared last, so the cameras, drawing object and buffer it refers to are initialised
  // first.
  ViewerNavigation nav{state, host, {*orbit, *freeCamera, *dopengl, buffer}};
};

TEST_F(NavigationTest, ARightDragZoomsByOneAndAHalfToThePowerOfTheDragTimesTheSpeed) {
  struct Case {
    const char* name;
    bool fullScreen;
    TShiftState keys;
    int dy;  // pixels up
    double factor;
  };
  // The expected distance is 10 * 1.5^(exponent). 200 px up at the plain window speed gives
  // exponent -0.5, so 10 becomes 8.165.
  const double closer = std::pow(1.5, -0.5), farther = std::pow(1.5, 0.5);
  // Each case picks a pixel count that gives exponent ±0.5. In the window: plain 200 px, Shift 20,
  // Ctrl 2000. Full screen: plain 100, Ctrl 1000, Shift 20.
  const Case cases[] = {
      {"200 up", false, 0, 200, closer},
      {"200 down", false, 0, -200, farther},
      {"20 up with Shift", false, ssShift, 20, closer},
      {"2000 up with Ctrl", false, ssCtrl, 2000, closer},
      {"full screen 100 up", true, 0, 100, closer},
      {"full screen 1000 down with Ctrl", true, ssCtrl, -1000, farther},
      {"full screen 20 up with Shift", true, ssShift, 20, closer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, since a zoom scales the current distance.
    orbit->Position().AssignPointXYZ(0, 0, 10);
    if (c.fullScreen) {
      nav.GLFullScrMouseDown(mbRight, 50, 3000);
      nav.GLFullScrMouseMove(c.keys | ssRight, 50, 3000 - c.dy);
    } else {
      Drag(mbRight, c.keys, 50, 3000, 50, 3000 - c.dy);
    }
    EXPECT_NEAR(orbit->TargetDistance(), 10 * c.factor, 1e-4);
    // The move also stores its y as the new last position.
    EXPECT_EQ(nav.EgerUtolsoY, 3000 - c.dy);
  }
  EXPECT_NEAR(closer, 0.8165, 1e-4);
  EXPECT_NEAR(farther, 1.2247, 1e-4);
}

TEST_F(NavigationTest, TheOrthogonalZoomScalesThePictureAsThePerspectiveOneWould) {
  nav.Orthographic();
  const float scale = orbit->SceneScale();
  Drag(mbRight, 0, 0, 200, 0, 0);
  // The orthogonal zoom divides SceneScale by the perspective distance factor: 200 px up divides
  // by 0.8165, which enlarges by 1.2247.
  EXPECT_NEAR(orbit->SceneScale(), scale / std::pow(1.5, -0.5), 1e-5);
}

TEST_F(NavigationTest, LeftDragsOrbitLookAroundAndSlideWithTheirOwnDirectionsAndSpeeds) {
  Drag(mbLeft, 0, 100, 100, 130, 80);  // 30 right, 20 up
  // An orbit drag moves 0.5 per pixel. The vertical amount goes first and the horizontal sign is
  // reversed, so the call is OrbitTarget(10, -15).
  twin->OrbitTarget(20 * 0.5f, -30 * 0.5f);
  ExpectAt(*orbit, At(*twin));

  nav.SwitchCameraMode(1);
  TGLCamera& reference = *twin;
  // The reference copies the free camera's pose and drops its target, so its turns match a free
  // look.
  reference.SetTargetObject(nullptr);
  reference.Position().AssignVector(freeCamera->Position().AsVector());
  reference.Direction().AssignVector(freeCamera->Direction().AsVector());
  reference.Up().AssignVector(freeCamera->Up().AsVector());
  Drag(mbLeft, ssShift, 0, 0, 10, -4);
  // With Shift, a look drag turns 5.0f / 5 per pixel: 10 px right swings by 10, and 4 px up tilts
  // by 4.
  reference.SwingAroundUp(10 * 5.0f / 5);
  reference.TiltAroundSide(4 * 5.0f / 5);
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_NEAR(freeCamera->Direction().AsVector()[k], reference.Direction().AsVector()[k], 1e-5);

  nav.SwitchCameraMode(2);
  Drag(mbLeft, 0, 0, 0, 50, 25);
  // A slide moves 0.5 / 25 per pixel: 50 px right shifts sideways by 1, and 25 px down shifts
  // along up by -0.5.
  reference.ShiftSideways(50 * 0.5f / 25);
  reference.ShiftAlongUp(-25 * 0.5f / 25);
  ExpectAt(*freeCamera, At(reference));
}

TEST_F(NavigationTest, ModeSwitchesHandTheViewBetweenTheCamerasAndTickBothCopies) {
  orbit->SetSceneScale(2);
  nav.SwitchCameraMode(1);
  EXPECT_EQ(buffer.Camera(), freeCamera);
  ExpectAt(*freeCamera, {0, 0, 10});
  EXPECT_EQ(freeCamera->SceneScale(), 2);
  // From (0, 0, 10) toward the origin, the direction is (0, 0, -1).
  EXPECT_NEAR(freeCamera->Direction().Z(), -1, 1e-6);  // aimed at the drawing
  // Both menu items for the mode are ticked, and the other mode's item is cleared.
  EXPECT_TRUE(host.Checked("mi_MenuKorbenezes"));
  EXPECT_TRUE(host.Checked("mi_KorbeNezes"));
  EXPECT_FALSE(host.Checked("mi_KorbeJaras"));

  // Look around, then slide: the free camera stays where it is.
  freeCamera->Position().AssignPointXYZ(1, 2, 3);
  const TVector direction = freeCamera->Direction().AsVector();
  // Switching between the two free-camera modes keeps both position and direction.
  nav.SwitchCameraMode(2);
  ExpectAt(*freeCamera, {1, 2, 3});
  EXPECT_EQ(freeCamera->Direction().AsVector(), direction);
  EXPECT_EQ(state.KameraMod, 2);

  nav.SwitchCameraMode(0);
  EXPECT_EQ(buffer.Camera(), orbit);
  // Going back to mode 0, the orbit camera takes the free camera's position.
  ExpectAt(*orbit, {1, 2, 3});
  EXPECT_TRUE(host.Checked("mi_MenuKorbejaras"));
  EXPECT_FALSE(host.Checked("mi_Csuszas"));
  // Each of the three switches repaints once.
  EXPECT_EQ(host.CountCalls("Repaint"), 3);
}

TEST_F(NavigationTest, OrthogonalAndBackKeepsThePicturesSize) {
  const double n = orbit->NearPlane(), f = orbit->FocalLength();
  ASSERT_GT(n, 0);
  orbit->Position().AssignPointXYZ(0, 0, 20);
  nav.Orthographic();
  EXPECT_EQ(orbit->CameraStyle(), TGLCameraStyle::csOrthogonal);
  const double s = orbit->SceneScale();
  // The orthogonal scale is (1 / distance) * (100 / f) * n. At distance 20 this is 5n / f.
  EXPECT_NEAR(s, (1 / 20.0) * (100 / f) * n, 1e-6);
  EXPECT_EQ(freeCamera->SceneScale(), orbit->SceneScale());
  EXPECT_EQ(freeCamera->CameraStyle(), TGLCameraStyle::csOrthogonal);
  EXPECT_TRUE(host.Checked("mi_Ortho"));

  orbit->SetSceneScale(static_cast<float>(s * 2));  // zoomed in while orthogonal
  nav.Perspective();
  EXPECT_EQ(orbit->CameraStyle(), TGLCameraStyle::csPerspective);
  // Going back inverts the formula: distance = 100n / (f * scale). Doubling s halves the distance
  // from 20 to 10.
  EXPECT_NEAR(orbit->TargetDistance(), 100 * n / (f * s * 2), 1e-4);
  EXPECT_EQ(orbit->SceneScale(), 1);
  ExpectAt(*freeCamera, At(*orbit));
  EXPECT_TRUE(host.Checked("mi_Pers"));
  EXPECT_FALSE(host.Checked("mi_Ortogonalis"));

  // Through the free camera: the orbit camera takes its place first.
  nav.SwitchCameraMode(1);
  freeCamera->Position().AssignPointXYZ(0, 0, 40);
  nav.Orthographic();
  EXPECT_EQ(freeCamera->CameraStyle(), TGLCameraStyle::csOrthogonal);
  ExpectAt(*orbit, {0, 0, 40});
  // At distance 40 the scale is 2.5n / f.
  EXPECT_NEAR(freeCamera->SceneScale(), (1 / 40.0) * (100 / f) * n, 1e-6);
}

TEST_F(NavigationTest, AMoveOntoTheTargetInAnOrthogonalViewKeepsTheScale) {
  nav.SwitchCameraMode(1);
  nav.Orthographic();
  const float scale = freeCamera->SceneScale();
  // 1000 px up at 0.5 / 50: forward by 10, onto the drawing.
  Drag(mbRight, 0, 0, 1000, 0, 0);
  ExpectAt(*freeCamera, {0, 0, 0});
  // At distance zero, the formula's 1 / distance would be infinite; the scale must stay as it was
  // and finite.
  EXPECT_EQ(freeCamera->SceneScale(), scale);
  EXPECT_TRUE(std::isfinite(freeCamera->SceneScale()));
}

TEST_F(NavigationTest, TheStatusBarShowsTheCameraAnglesOnlyWhileNotTinted) {
  orbit->Position().AssignPointXYZ(0, 5, 0);
  // The separator is saved first and restored afterwards, so the other tests see it unchanged.
  const char separator = DecimalSeparator();
  SetDecimalSeparator('.');
  nav.GLViewerMouseMove(0, 1, 1);
  EXPECT_EQ(host.Text("sb_Info.0"), "[0.00°; 90.00°]");
  SetDecimalSeparator(',');
  orbit->Position().AssignPointXYZ(-1, -1, 0);
  nav.GLViewerMouseMove(0, 1, 1);
  // Angles are shown with two decimals and the current separator.
  EXPECT_EQ(host.Text("sb_Info.0"), "[-90,00°; -45,00°]");
  SetDecimalSeparator(separator);

  host.Trace.clear();
  host.ControlNamed("sb_Info").Color = 0x009696FF;
  // While tinted, the move writes nothing but still records its y.
  nav.GLViewerMouseMove(ssRight, 1, 100);
  EXPECT_TRUE(host.Trace.empty());
  EXPECT_EQ(nav.EgerUtolsoY, 100);
}

TEST_F(NavigationTest, MouseDownsChooseTheCursorAndRememberWhere) {
  struct Case {
    int mode;
    TMouseButton button;
    int cursor;
  };
  // The cursor codes are: orbit 1, look 2, slide 3, and 4 for the right button in mode 1.
  for (const Case& c : {Case{0, mbLeft, 1}, Case{1, mbLeft, 2}, Case{2, mbLeft, 3}, Case{1, mbRight, 4}}) {
    state.KameraMod = c.mode;
    EXPECT_EQ(nav.GLViewerMouseDown(c.button, 7, 8), c.cursor);
    EXPECT_EQ(nav.GLFullScrMouseDown(c.button, 9, 10), c.cursor);
  }
  // Window downs store EgerLenyomasX and full-screen downs store EgerUtolsoX; the last calls used
  // 7 and 9.
  EXPECT_EQ(nav.EgerLenyomasX, 7);
  EXPECT_EQ(nav.EgerUtolsoX, 9);
}

TEST_F(NavigationTest, PendingRestoresRunAfterTheFrameAndShowTheDrawing) {
  state.AlakzatKameraVissza = true;
  state.AlakzatKameraPoz = {3, 4, 5};
  // BeforeRender takes an update lock on the buffer. AfterRender releases it and then applies the
  // pending restore to both cameras.
  nav.GLViewerBeforeRender();
  EXPECT_EQ(buffer.UpdateLockCount(), 1);
  nav.GLViewerAfterRender();
  EXPECT_EQ(buffer.UpdateLockCount(), 0);
  ExpectAt(*orbit, {3, 4, 5});
  ExpectAt(*freeCamera, {3, 4, 5});
  EXPECT_FALSE(state.AlakzatKameraVissza);
  EXPECT_EQ(host.CountCalls("ShowDirectRender"), 1);

  // The camera-mode button's own click: back to the project's position.
  state.ProjectKameraPoz = {0, 0, 7};
  // With FullScreen set, CameraHome also ends the full-screen camera update once.
  host.FullScreen = true;
  nav.CameraHome();
  ExpectAt(*orbit, {0, 0, 7});
  EXPECT_FALSE(state.ProjectKameraVissza);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("FullScreenCameraEndUpdate"), 1);
}

TEST(StepSizeMenu, TheItemWhoseCaptionIsTheStepIsTickedWhateverTheSeparator) {
  const char separator = DecimalSeparator();
  for (char s : {'.', ','}) {
    SetDecimalSeparator(s);
    for (const StepSizeItem& elem : kStepSizeItems) {
      // The check must hold with either separator, since it matches the item's caption against the
      // step.
      EXPECT_TRUE(StepSizeChecked(elem, elem.Step)) << elem.Name;
      EXPECT_EQ(StepSizeChecked(elem, 0.3), false) << elem.Name;
    }
    // 0.0500001 still ticks item 4 because the comparison keeps only three significant digits.
    EXPECT_TRUE(StepSizeChecked(kStepSizeItems[4], 0.0500001));  // three significant digits
  }
  SetDecimalSeparator(separator);
}

}  // namespace
