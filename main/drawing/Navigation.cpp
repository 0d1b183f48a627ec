/*
 * Drives two cameras, the orbit camera (GLC_Koruljar) and the free camera (GLC_Szabad); the window
 * viewer's buffer looks through one of them, and ViewerCamera falls back to the orbit camera when
 * the buffer has none. Mode and projection switches copy position, scale, focal length and style
 * between the two so the picture holds, and they tick the matching menu items. Mouse downs record
 * the cursor, and Motion turns each move's delta from that point into orbiting, turning, sliding
 * or zooming, with speeds set by the modifier keys. Camera restores are raised as state flags and
 * carried out after the frame is rendered.
 */
#include "main/drawing/Navigation.h"

#include <cmath>

#include "main/drawing/StatusBar.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/NumberText.h"
#include "scene/GLCamera.h"
#include "scene/GLWorldBuffer.h"
#include "scene/platform/GLFullScreenViewer.h"

namespace {

// 180 / π.
constexpr double kDegreesPerRadian = 57.29577951308232;

// Copies the position alone; scale, focal length and style stay as they were.
void CopyPosition(TGLCamera& to, const TGLCamera& from) { to.Position().AssignVector(from.Position().AsVector()); }

// Position, scene scale, focal length and style.
void CopyCamera(TGLCamera& to, const TGLCamera& from) {
  to.SetSceneScale(from.SceneScale());
  CopyPosition(to, from);
  to.SetFocalLength(from.FocalLength());
  to.SetCameraStyle(from.CameraStyle());
}

// A scale that is not a positive finite number would lose the picture for
// good: it is not taken.
void SetScaleIfSound(TGLCamera& camera, double scale) {
  if (scale > 0 && std::isfinite(scale)) camera.SetSceneScale(static_cast<float>(scale));
}

}  // namespace

std::string CameraAngles(const std::array<float, 3>& p) {
  const double x = p[0], y = p[1], z = p[2];
  // Azimuth is measured from +Z toward +X: (1,0,0) gives 90 and (0,0,1) gives 0. Elevation above
  // the XZ plane: (0,1,1) gives 45.
  const double azimuth = std::atan2(x, z) * kDegreesPerRadian;
  const double elevation = std::atan2(y, std::sqrt(x * x + z * z)) * kDegreesPerRadian;
  return "[" + FormatFixedLocal(azimuth, 2) + "°; " + FormatFixedLocal(elevation, 2) + "°]";
}

ViewerNavigation::ViewerNavigation(ProjectState& state, Host& host, NavigationScene scene)
    : state_(state), host_(host), scene_(scene) {}

TGLCamera& ViewerNavigation::ViewerCamera() const {
  TGLCamera* camera = scene_.ViewerBuffer.Camera();
  return camera ? *camera : scene_.GLC_Koruljar;
}

bool ViewerNavigation::Orthogonal() const { return ViewerCamera().CameraStyle() == TGLCameraStyle::csOrthogonal; }

void ViewerNavigation::SwitchCameraMode(int mod) {
  TGLCamera& orbit = scene_.GLC_Koruljar;
  TGLCamera& free = scene_.GLC_Szabad;
  state_.KameraMod = mod;
  if (mod == 0) {
    // Mode 0 needs the orbit camera; modes 1 and 2 share the free camera. The buffer is reassigned
    // only when the other camera is in use, so switching between 1 and 2 moves no camera.
    if (&ViewerCamera() == &free) {
      CopyPosition(orbit, free);
      orbit.SetSceneScale(free.SceneScale());
      scene_.ViewerBuffer.AssignCamera(&orbit);
    }
  } else if (&ViewerCamera() == &orbit) {
    CopyPosition(free, orbit);
    free.SetSceneScale(orbit.SceneScale());
    // The free camera aims at DOpenGL with the orbit camera's up vector, so it faces the scene as
    // the orbit camera did.
    free.AimAtObject(scene_.DOpenGL, orbit.Up().AsVector());
    scene_.ViewerBuffer.AssignCamera(&free);
  }
  static constexpr const char* kMenu[] = {"mi_MenuKorbejaras", "mi_MenuKorbenezes", "mi_MenuCsuszas"};
  static constexpr const char* kPopup[] = {"mi_KorbeJaras", "mi_KorbeNezes", "mi_Csuszas"};
  for (int m = 0; m < 3; ++m) {
    host_.SetChecked(kMenu[m], m == mod);
    host_.SetChecked(kPopup[m], m == mod);
  }
  host_.Repaint();
}

void ViewerNavigation::CopyToFree() { CopyCamera(scene_.GLC_Szabad, scene_.GLC_Koruljar); }

void ViewerNavigation::OrthogonalScale() {
  TGLCamera& orbit = scene_.GLC_Koruljar;
  const double d = orbit.TargetDistance(), f = orbit.FocalLength(), n = orbit.NearPlane();
  // scale = n / (d · f / 100). With d=10, f=50 and n=1 this gives 0.2. A zero distance or focal
  // length gives an infinite scale, which SetScaleIfSound refuses.
  SetScaleIfSound(orbit, (1 / d) * (100 / f) * n);
  CopyToFree();
}

void ViewerNavigation::Orthographic() {
  TGLCamera& viewer = ViewerCamera();
  if (viewer.CameraStyle() != TGLCameraStyle::csOrthogonal) {
    TGLCamera& orbit = scene_.GLC_Koruljar;
    viewer.SetCameraStyle(TGLCameraStyle::csOrthogonal);
    // OrthogonalScale works from the orbit camera. The free camera's position, focal length and
    // style go to it first, and the result is copied back through CopyToFree.
    if (&viewer == &scene_.GLC_Szabad) {
      CopyPosition(orbit, viewer);
      orbit.SetFocalLength(viewer.FocalLength());
      orbit.SetCameraStyle(viewer.CameraStyle());
    }
    OrthogonalScale();
  }
  // The items are ticked even when the view was already orthogonal.
  for (const char* item : {"mi_Ortogonalis", "mi_Ortho"}) host_.SetChecked(item, true);
  for (const char* item : {"mi_Perspektiv", "mi_Pers"}) host_.SetChecked(item, false);
}

void ViewerNavigation::Perspective() {
  TGLCamera& viewer = ViewerCamera();
  if (viewer.CameraStyle() != TGLCameraStyle::csPerspective) {
    TGLCamera& orbit = scene_.GLC_Koruljar;
    viewer.SetCameraStyle(TGLCameraStyle::csPerspective);
    if (&viewer == &scene_.GLC_Szabad) CopyCamera(orbit, viewer);
    const double n = orbit.NearPlane(), f = orbit.FocalLength(), s = orbit.SceneScale(), d = orbit.TargetDistance();
    // Puts the camera at distance 100·n/(f·s): the perspective picture of
    // the size the orthogonal one had.
    const double factor = 100 * n / (f * s) / d;
    // ScaleTargetDistance multiplies the distance by factor. With n=1, f=50, s=0.2 and d=5, the
    // target is 10 and factor is 2. A zero d or s makes the factor non-finite, and the distance
    // stays.
    if (factor > 0 && std::isfinite(factor)) orbit.ScaleTargetDistance(static_cast<float>(factor));
    orbit.SetSceneScale(1);
    CopyToFree();
  }
  for (const char* item : {"mi_Perspektiv", "mi_Pers"}) host_.SetChecked(item, true);
  for (const char* item : {"mi_Ortogonalis", "mi_Ortho"}) host_.SetChecked(item, false);
}

void ViewerNavigation::KameraVisszaallitas() {
  TGLCamera& orbit = scene_.GLC_Koruljar;
  TGLCamera& free = scene_.GLC_Szabad;
  const auto restore = [&](const std::array<float, 3>& position) {
    orbit.Position().AssignPointXYZ(position[0], position[1], position[2]);
    CopyPosition(free, orbit);
    free.AimAtObject(scene_.DOpenGL, orbit.Up().AsVector());
  };
  // The project position is applied before the shape position, so with both flags set the shape
  // position wins. Each restore re-aims the free camera at the scene.
  if (state_.ProjectKameraVissza) restore(state_.ProjectKameraPoz);
  if (state_.AlakzatKameraVissza) restore(state_.AlakzatKameraPoz);
  // Orthogonal asks the viewer's camera, so the orbit camera is set orthogonal and re-scaled
  // whenever the viewer is.
  if (Orthogonal()) {
    orbit.SetCameraStyle(TGLCameraStyle::csOrthogonal);
    OrthogonalScale();
  }
}

void ViewerNavigation::CameraHome() {
  // The flag is raised only for this call, so the restore uses ProjectKameraPoz. A pending
  // AlakzatKameraVissza is also applied, after it, and stays set.
  state_.ProjectKameraVissza = true;
  KameraVisszaallitas();
  state_.ProjectKameraVissza = false;
  if (host_.FullScreenActive()) {
    // While the full-screen viewer is active, its camera gets an empty BeginUpdate/EndUpdate pair.
    host_.FullScreenCameraBeginUpdate();
    host_.FullScreenCameraEndUpdate();
  }
  ModifiedKeepingDrawings(state_, host_);
}

void ViewerNavigation::GLViewerBeforeRender() {
  // Opened here and closed in reverse order in GLViewerAfterRender; the two must pair every frame.
  scene_.ViewerBuffer.BeginUpdate();
  ViewerCamera().BeginUpdate();
}

void ViewerNavigation::GLViewerAfterRender() {
  ViewerCamera().EndUpdate();
  scene_.ViewerBuffer.EndUpdate();
  // With both flags set, the first pass restores the project and then the shape position and
  // clears the shape flag. The second pass restores the project position alone, so that one is the
  // final position.
  for (bool* request : {&state_.AlakzatKameraVissza, &state_.ProjectKameraVissza})
    if (*request) {
      KameraVisszaallitas();
      host_.SetDirectRenderVisible(true);
      *request = false;
    }
}

int ViewerNavigation::GLViewerMouseDown(TMouseButton button, int x, int y) {
  // The press position is kept apart from the last position; full-screen downs update only the
  // last one.
  EgerLenyomasX = x;
  EgerLenyomasY = y;
  return GLFullScrMouseDown(button, x, y);
}

int ViewerNavigation::GLFullScrMouseDown(TMouseButton button, int x, int y) {
  EgerUtolsoX = x;
  EgerUtolsoY = y;
  // 4 for the right button, KameraMod+1 for the left, 0 for any other button.
  if (button == mbRight) return 4;
  if (button == mbLeft) return state_.KameraMod + 1;
  return 0;
}

void ViewerNavigation::GLViewerMouseMove(TShiftState shift, int x, int y) {
  scene_.ViewerBuffer.BeginUpdate();
  // Window speeds are Shift 5, Ctrl 0.05 and otherwise 0.5; the full-screen viewer uses 5, 0.1 and
  // 1.
  Motion(shift, x, y, 5.0f, 0.05f, 0.5f);
  scene_.ViewerBuffer.EndUpdate();
  if (StatusBarNormal(host_)) {
    const TGLCoordinates& p = ViewerCamera().Position();
    // The status panel shows the angles of the viewer camera's position after the move.
    SetStatusPanel(host_, 0, CameraAngles({p.X(), p.Y(), p.Z()}));
  }
}

void ViewerNavigation::GLFullScrMouseMove(TShiftState shift, int x, int y) { Motion(shift, x, y, 5.0f, 0.1f, 1.0f); }

void ViewerNavigation::Motion(TShiftState shift, int x, int y, float shiftSpeed, float ctrlSpeed, float speed) {
  // Shift takes precedence when Shift and Ctrl are both held.
  const double k = (shift & ssShift) ? shiftSpeed : (shift & ssCtrl) ? ctrlSpeed : speed;
  const double dx = x - EgerUtolsoX, dy = EgerUtolsoY - y;  // right and up are positive
  TGLCamera& orbit = scene_.GLC_Koruljar;
  TGLCamera& free = scene_.GLC_Szabad;
  if (shift & ssLeft) {
    if (state_.KameraMod == 0) {
      // In orbit mode, vertical drags pitch around the target and horizontal drags yaw, with dx
      // negated. Look-around divides the speed by 5, slide by 25.
      orbit.OrbitTarget(static_cast<float>(dy * k), static_cast<float>(-dx * k));
    } else if (state_.KameraMod == 1) {
      free.SwingAroundUp(static_cast<float>(dx * k / 5));
      free.TiltAroundSide(static_cast<float>(dy * k / 5));
    } else {
      free.ShiftSideways(static_cast<float>(dx * k / 25));
      free.ShiftAlongUp(static_cast<float>(dy * k / 25));
    }
  }
  if (shift & ssRight) {
    if (state_.KameraMod == 0) {
      // Dragging up comes closer.
      const double factor = std::pow(1.5, dy * k / -200);
      orbit.ScaleTargetDistance(static_cast<float>(factor));
      if (Orthogonal()) {
        const double d = orbit.TargetDistance();
        // The new scale is scale / factor, so an orthogonal picture zooms as a perspective one
        // would. A zero distance gives NaN, which is refused.
        SetScaleIfSound(orbit, orbit.SceneScale() * d / (d * factor));
      }
    } else {
      // The orbit camera measures the free camera's target distance before and after the shift.
      // With d0=10 and d1=8, an orthogonal scale grows by 1.25.
      CopyPosition(orbit, free);
      const double d0 = orbit.TargetDistance();
      free.ShiftAlongDirection(static_cast<float>(dy * k / 50));
      CopyPosition(orbit, free);
      const double d1 = orbit.TargetDistance();
      if (Orthogonal()) SetScaleIfSound(free, free.SceneScale() * 1.0 / (d1 / d0));
    }
  }
  // The last position advances on every move, even with no button held, so the next drag starts
  // from here.
  EgerUtolsoX = x;
  EgerUtolsoY = y;
}

void ViewerNavigation::EnterFullScreen(TGLFullScreenViewer& fullScreen, int screenWidth, int screenHeight) {
  // The full-screen viewer looks through whichever camera the window viewer uses.
  fullScreen.SetCamera(&ViewerCamera());
  fullScreen.SetWidth(screenWidth);
  fullScreen.SetHeight(screenHeight);
  fullScreen.SetActive(true);
}

void ViewerNavigation::LeaveFullScreen(TGLFullScreenViewer& fullScreen) {
  fullScreen.SetActive(false);
  // Lights following the camera are placed again for the window viewer before the repaint.
  host_.FenyKameraPozicio();
  host_.Repaint();
}
