/*
 * Connects the scene drawing to the main window's events and commands. The constructor runs each
 * Connect step once, installing lambdas that capture this and the window's state and host, so
 * every handler relies on the wiring and the window still existing. Render events read the scene
 * inputs, then draw through the one SceneDrawing. Viewer frames and mouse events go to
 * ViewerNavigation, which also serves the full-screen, camera-mode and projection commands. The
 * Lights page's controls call the light routines, the step-size popup ticks items and sets editor
 * increments, and the host routines are handed lambdas over the same members.
 */
#include "main/drawing/window/DrawingWiring.h"

#include <QApplication>
#include <QScreen>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "constructions/dual/DualSolidDialog.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/flat/SpinEdit.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/xp/XPCheckbox.h"
#include "main/drawing/FrameCapture.h"
#include "main/drawing/LightTools.h"
#include "main/drawing/LightsPage.h"
#include "main/drawing/StepSizeMenu.h"
#include "main/window/ControlLookup.h"
#include "main/window/HostRoutines.h"
#include "main/window/MainWindow.h"
#include "main/window/PopupOpener.h"
#include "platform/Action.h"
#include "platform/ScreenCursor.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/platform/GLFullScreenViewer.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

// Finds the named control and casts it to the kind the caller expects. When the control is of
// another kind, this throws invalid_argument, so a mismatched name stops the wiring instead of
// binding a handler to the wrong control.
template <class T>
T& Named(Tf_Main& window, const std::string& name) {
  auto* control = dynamic_cast<T*>(&FindControl(window, name));
  if (!control) throw std::invalid_argument(name + " is not of the expected kind");
  return *control;
}

// The dual dialog's state while it is open (it draws its sphere and hides
// its source).
const DualState* OpenDualDialog(const ProjectState& state) {
  // The project's flag is checked first, so top-level windows are searched only while it says the
  // dialog is open. The first Tf_Dualis found supplies the state; if none is found, the result is
  // null, as it is for a closed dialog.
  if (!state.DualisNyitva) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* dialog = dynamic_cast<Tf_Dualis*>(window)) return &dialog->State();
  return nullptr;
}

// What of the viewer's camera and the direct-render object the viewer's
// frame is drawn from.
struct ViewPose {
  std::array<TVector, 3> Axes;  // position, direction, up
  TGLCameraStyle Style = TGLCameraStyle::csPerspective;
  float SceneScale = 0, FocalLength = 0;
  bool DirectRenderShown = false;
  bool operator==(const ViewPose&) const = default;
};

// Read before and after the navigation's after-render step. Every field, floats included, compares
// exactly, so any camera change at all counts as a move.
ViewPose PoseOf(Tf_Main& window) {
  const TGLCamera& camera = *window.GLViewer().Camera();
  return {{camera.Position().AsVector(), camera.Direction().AsVector(), camera.Up().AsVector()},
          camera.CameraStyle(),
          camera.SceneScale(),
          camera.FocalLength(),
          window.DOpenGL().Visible()};
}

}  // namespace

// navigation_ is built from four of the window's scene objects. The Connect steps run only after
// every member exists, since their lambdas use them.
DrawingWiring::DrawingWiring(Tf_Main& window)
    : QObject(&window),
      window_(window),
      navigation_(window.State(), window.GetHost(),
                  {window.GLC_Koruljar(), window.GLC_Szabad(), window.DOpenGL(), window.GLViewer().Buffer()}) {
  ConnectRender();
  ConnectViewers();
  ConnectCommands();
  ConnectLightsPage();
  ConnectStepMenu();
  HandHostRoutines();
}

void DrawingWiring::ConnectRender() {
  // Each frame first refreshes inputs_ from the host, the viewer's camera, the full-screen camera
  // and the dual dialog, then draws from them, so the frame draws from values read for it.
  window_.DOpenGL().OnRender = [this](TObject*, TRenderContextInfo& rci) {
    TGLFullScreenViewer& fullScreen = window_.GLFullScr();
    // The full-screen camera is passed only while that viewer is active; otherwise null is passed.
    ReadSceneInputs(window_.GetHost(), *window_.GLViewer().Camera(),
                    fullScreen.Active() ? fullScreen.Camera() : nullptr, OpenDualDialog(window_.State()), inputs_);
    drawing_.DOpenGLRender(window_.State(), inputs_, rci);
  };
}

void DrawingWiring::ConnectViewers() {
  TGLWorldViewer& viewer = window_.GLViewer();
  // Navigation runs its own steps immediately before and after each viewer frame.
  viewer.BeforeRender() = [this](TObject*) { navigation_.GLViewerBeforeRender(); };
  viewer.AfterRender() = [this, &viewer](TObject*) {
    const ProjectState& state = window_.State();
    const bool restores = state.ProjectKameraVissza || state.AlakzatKameraVissza;
    // The pose is taken only when a project or shape camera restore is pending; with neither
    // pending, nothing is compared and no extra frame is asked for.
    const std::optional<ViewPose> drawn = restores ? std::optional(PoseOf(window_)) : std::nullopt;
    // Runs between the two pose readings, so only what it moves triggers the extra update. That
    // update is queued, so it runs after this frame returns rather than inside it.
    navigation_.GLViewerAfterRender();
    // The camera moved after the frame, while the viewer asks for none:
    // the restored view is drawn by a frame of its own. A project kept at
    // the camera the view already stands at (as a new project's, opened at
    // the start) leaves the view as the frame drew it: a large solid would
    // be drawn again for the same picture.
    if (drawn && PoseOf(window_) != *drawn)
      QMetaObject::invokeMethod(&viewer, [&viewer] { viewer.update(); }, Qt::QueuedConnection);
  };
  // Cursors 1-4 (registered at start-up) on the viewer itself: a command
  // puts back the screen's.
  viewer.OnMouseDown = [this, &viewer](TMouseButton button, TShiftState, int x, int y) {
    // Navigation picks the drag's cursor from the button; mouse-up always puts back the default.
    viewer.setCursor(Cursors(navigation_.GLViewerMouseDown(button, x, y)));
  };
  viewer.OnMouseMove = [this](TShiftState shift, int x, int y) { navigation_.GLViewerMouseMove(shift, x, y); };
  viewer.OnMouseUp = [&viewer](TMouseButton, TShiftState, int, int) { viewer.setCursor(Cursors(crDefault)); };

  TGLFullScreenViewer& fullScreen = window_.GLFullScr();
  fullScreen.OnMouseDown = [this, &fullScreen](TMouseButton button, TShiftState, int x, int y) {
    // The full-screen viewer takes the cursor code itself, not through Cursors.
    fullScreen.SetCursor(navigation_.GLFullScrMouseDown(button, x, y));
  };
  fullScreen.OnMouseMove = [this](TShiftState shift, int x, int y) { navigation_.GLFullScrMouseMove(shift, x, y); };
  fullScreen.OnMouseUp = [&fullScreen](TMouseButton, TShiftState, int, int) { fullScreen.SetCursor(crDefault); };
  // Wrapped as a command once and shared by double-click and key press; both call it with no
  // sender.
  const TNotifyEvent leave = window_.Command([this] { navigation_.LeaveFullScreen(window_.GLFullScr()); });
  fullScreen.OnDblClick = [leave] { leave(nullptr); };
  fullScreen.OnKeyPress = [leave](char16_t& key) {
    // 27 is Escape's character code; any other key leaves full screen as it is.
    if (key == 27) leave(nullptr);
  };
}

void DrawingWiring::ConnectCommands() {
  const auto fullScreen = [this] {
    const QScreen* screen = QApplication::primaryScreen();
    // Without a primary screen, full screen falls back to 800 by 600.
    const QSize size = screen ? screen->size() : QSize(800, 600);
    navigation_.EnterFullScreen(window_.GLFullScr(), size.width(), size.height());
  };
  // The menu item and the toolbar button share one handler.
  window_.SetHandler("mi_FullScr", fullScreen);
  window_.SetHandler("tb_FullScr", fullScreen);
  // Both items of each pair select the same camera mode. The pair's index, 0 to 2 in the order
  // listed, is the mode.
  const std::pair<const char*, const char*> modes[] = {
      {"mi_MenuKorbejaras", "mi_KorbeJaras"}, {"mi_MenuKorbenezes", "mi_KorbeNezes"}, {"mi_MenuCsuszas", "mi_Csuszas"}};
  for (int mod = 0; mod < 3; ++mod) {
    window_.SetHandler(modes[mod].first, [this, mod] { navigation_.SwitchCameraMode(mod); });
    window_.SetHandler(modes[mod].second, [this, mod] { navigation_.SwitchCameraMode(mod); });
  }
  // Both names of each projection command run the same navigation call.
  for (const char* item : {"mi_Perspektiv", "mi_Pers"}) window_.SetHandler(item, [this] { navigation_.Perspective(); });
  for (const char* item : {"mi_Ortogonalis", "mi_Ortho"})
    window_.SetHandler(item, [this] { navigation_.Orthographic(); });
  // The open point settled: Move Camera to Default Position does what the
  // camera button's own click does.
  for (const char* item : {"tb_KameraMod", "mi_KameraHome"})
    window_.SetHandler(item, [this] { navigation_.CameraHome(); });
}

void DrawingWiring::ConnectLightsPage() {
  ProjectState& state = window_.State();
  Host& host = window_.GetHost();
  // Lights 1 and 2 have the same controls, named by the light's number, for example le_Feny2PozY
  // for light 2's Y position.
  for (int light = 1; light <= 2; ++light) {
    const std::string n = std::to_string(light);
    const char* axes[] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
      auto& edit = Named<TflCustomFlatFloatEdit>(window_, "le_Feny" + n + "Poz" + axes[axis]);
      // A change updates state and host, while Enter runs its own routine.
      edit.OnChange =
          window_.Command([&state, &host, light, axis] { LightPositionChange(state, host, light, axis); });
      edit.OnEnter = window_.Command([&host, light] { LightPositionEnter(host, light); });
    }
    auto& intensity = Named<TflCustomFlatFloatSpinEdit>(window_, "se_Feny" + n + "Int");
    // The work positions are read at each change, not at wiring time, so the drawing's current
    // ones are used.
    intensity.OnChange = window_.Command(
        [this, &state, &host, light] { LightIntensityChange(state, host, drawing_.WorkPositions(), light); });
    intensity.OnEnter = window_.Command([&host, light] { LightIntensityEnter(host, light); });
    Named<TVcXPCheckbox>(window_, "cb_KameraFeny" + n).OnClick =
        window_.Command([&state, &host, light] { CameraLightClicked(state, host, light); });
    Named<TVcOfficeColorButton>(window_, "cb_Feny" + n + "SzortFeny").OnColorChange =
        window_.Command([&state, &host, light] { LightColorChange(state, host, light); });
  }
  // The single ambient colour button is wired once, outside the per-light loop.
  Named<TVcOfficeColorButton>(window_, "cb_KornyFeny").OnColorChange =
      window_.Command([&state, &host] { AmbientLightChange(state, host); });
  // The renderer reads the box every frame.
  Named<TVcXPCheckbox>(window_, "cb_Csillog").OnClick = window_.Command([&host] { host.Repaint(); });
}

// Valid only after ConnectStepMenu has made the opener, which the constructor does.
QWidget* DrawingWiring::StepSizeOpener() const { return stepSizeOpener_->Opener(); }

void DrawingWiring::ConnectStepMenu() {
  auto& menu = Named<TVcPopupMenu>(window_, "pm_Lepeskoz");
  stepSizeOpener_ = new PopupOpener(menu);
  // On each opening, the items are ticked afresh from the editor's current increment, so a step
  // set by other means shows. A popup not opened from a float spin editor ticks nothing.
  menu.OnPopup = [this](QObject*) {
    auto* editor = dynamic_cast<TflCustomFlatFloatSpinEdit*>(StepSizeOpener());
    if (!editor) return;
    for (const StepSizeItem& element : kStepSizeItems)
      window_.Action(element.Name)->setChecked(StepSizeChecked(element, editor->Increment()));
  };
  for (const StepSizeItem& element : kStepSizeItems)
    window_.SetHandler(element.Name, [this, &element] {
      // The items act as radio buttons: only the clicked one stays ticked, even when the opener is
      // not an editor.
      for (const StepSizeItem& other : kStepSizeItems) window_.Action(other.Name)->setChecked(&other == &element);
      if (auto* editor = dynamic_cast<TflCustomFlatFloatSpinEdit*>(StepSizeOpener()))
        editor->SetIncrement(element.Step);
    });
}

void DrawingWiring::HandHostRoutines() {
  ProjectState& state = window_.State();
  Host& host = window_.GetHost();
  HostRoutines& routines = window_.GetHostRoutines();
  // Each routine reaches state, host and the drawing when it is called, not through copies taken
  // now.
  routines.FenyVezerlokFeltoltese = [&state, &host] { FenyVezerlokFeltoltese(state, host); };
  routines.FenyKameraPozicio = [this, &host] { FenyKameraPozicio(host, drawing_.WorkPositions()); };
  // Captures the viewer's buffer as it stands when the routine runs.
  routines.CaptureFrame = [this] { return CaptureFrame(window_.GLViewer().Buffer()); };
}

// Not kept here: the window, as the wiring's QObject parent, owns and frees it.
void ConnectDrawing(Tf_Main& window) { new DrawingWiring(window); }
