#pragma once
#include <array>
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "platform/core/MouseButtons.h"
#include "platform/core/VirtualKeys.h"

class TGLBaseSceneObject;
class TGLCamera;
class TGLFullScreenViewer;
class TGLWorldBuffer;

// The scene objects the navigation moves: the orbit camera (target DOpenGL),
// the free camera, DOpenGL itself and the window viewer's buffer, whose
// camera is one of the two.
struct NavigationScene {
  TGLCamera& GLC_Koruljar;
  TGLCamera& GLC_Szabad;
  TGLBaseSceneObject& DOpenGL;
  TGLWorldBuffer& ViewerBuffer;
};

// The camera modes, the projection switches, the camera restore, the viewer
// events and the mouse motion of both viewers.
class ViewerNavigation {
 public:
  ViewerNavigation(ProjectState& state, Host& host, NavigationScene scene);

  // Camera mode 0 orbit, 1 look around, 2 slide (mi_KorbejarasClick,
  // mi_KorbeNezesClick, mi_CsuszasClick): switches the viewer's camera,
  // ticks the menu item and its tool-bar twin, repaints.
  void SwitchCameraMode(int mod);
  // mi_OrtogonalisClick / mi_PerspektivClick (Host::Ortogonalis,
  // Host::Perspektiv): the projection, with the scale that keeps the
  // picture's size; both copies of the item ticked.
  void Orthographic();
  void Perspective();
  // Puts the cameras where a pending request (ProjectKameraVissza,
  // AlakzatKameraVissza) says, and re-scales an orthogonal view.
  void KameraVisszaallitas();
  // tb_KameraMod's own click, and mi_KameraHome: back to the camera
  // position saved with the project; marks the project modified.
  void CameraHome();

  // GLViewer's BeforeRender and AfterRender: the update brackets, and the
  // pending camera restores after the frame.
  void GLViewerBeforeRender();
  void GLViewerAfterRender();

  // Mouse events of the window viewer and the full-screen viewer. The
  // downs return the cursor to show on the viewer (1 orbit, 2 look around,
  // 3 slide, 4 right button); the window shows the default one on release.
  int GLViewerMouseDown(TMouseButton button, int x, int y);
  void GLViewerMouseMove(TShiftState shift, int x, int y);
  int GLFullScrMouseDown(TMouseButton button, int x, int y);
  void GLFullScrMouseMove(TShiftState shift, int x, int y);

  // mi_FullScrClick / tb_FullScrClick: the full-screen viewer through the
  // window viewer's camera at the screen's size.
  void EnterFullScreen(TGLFullScreenViewer& fullScreen, int screenWidth, int screenHeight);
  // GLFullScrDblClick, and GLFullScrKeyPress with Esc (27).
  void LeaveFullScreen(TGLFullScreenViewer& fullScreen);

  int EgerUtolsoX = 0, EgerUtolsoY = 0;
  int EgerLenyomasX = 0, EgerLenyomasY = 0;

 private:
  TGLCamera& ViewerCamera() const;
  bool Orthogonal() const;
  void Motion(TShiftState shift, int x, int y, float shiftSpeed, float ctrlSpeed, float speed);
  // The orbit camera's orthogonal scale for its distance, copied to the
  // free camera with position, focal length and style.
  void OrthogonalScale();
  void CopyToFree();

  ProjectState& state_;
  Host& host_;
  NavigationScene scene_;
};

// "[azimuth; elevation]" of a camera position, in degrees as "0.00°".
std::string CameraAngles(const std::array<float, 3>& position);
