#pragma once
#include <QByteArray>

#include <optional>

class Tf_Main;

// A view of the program for tests that drive it from outside. Inert unless
// the environment variable VEXOR3D_TEST_STATE names a file: then after
// every handled command, every window activated or deactivated (and menu
// dropped down), every key or mouse button let go, every control taking the
// keyboard focus and every frame an OpenGL view shows, that file is
// rewritten (beside itself, then renamed), once the windows have drawn what
// was asked of them, as
//   {"window": <active window's objectName>, "caption": ...,
//    "active": <whether that window holds the keyboard: a modal window
//               reports itself as soon as it shows, the window system
//               gives it the keyboard later>,
//    "focus": <objectName of the control with the keyboard focus, or of
//              the nearest named control around it; empty for none>,
//    "controls": [{"name", "x", "y", "w", "h", "visible", "enabled",
//                  "checked", "text"}, ...], "solids": [<names>],
//    "frames": <how many frames the OpenGL views have shown>,
//    "framed": <whether the view has shown its first frame>,
//    "framedAt": <when it did, in milliseconds of the system's monotonic
//                 clock (MonotonicMs), for timing a start>}
// with every named widget, action and grid of the active window and the
// main window, in screen pixels; besides, each page's tab as "<page>.tab"
// (checked: the page shown) and the cells in view of each shown table as
// "<table>.<column>.<row>"; a grid's entry also holds "row" (current), "top"
// and "rows": the texts of the rows in view, a list per row; a combo box's
// "items" and "dropped" (its list shown).
void InstallTestStateHook(Tf_Main& window);

// What the OpenGL views have shown: how many frames, and when the main
// window's view showed its first.
struct ShownFrames {
  int Count = 0;
  std::optional<double> FirstAt;
};

// The state as that file holds it.
QByteArray TestStateJson(Tf_Main& window, const ShownFrames& frames = {});
