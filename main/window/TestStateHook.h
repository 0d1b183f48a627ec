#pragma once
#include <QByteArray>

#include <optional>

class Tf_Main;

// A view of the program for tests that drive it from outside. Inert unless
// the environment variable VEXOR3D_TEST_STATE names a file: then after
// every handled command, every window activated or deactivated (and menu
// dropped down), every key or mouse button let go, every control taking the
// keyboard focus, every frame an OpenGL view shows, and at the first frame
// of the view and the first frame after each of those, that file is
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
//                 clock (MonotonicMs), for timing a start>,
//    "frameAt": <when the view showed its latest frame, on that clock>,
//    "inputAt": <when the program got the latest key or button press>,
//    "at": <when this state was written>}
// with every named widget, action and grid of the active window and the
// main window, in screen pixels; besides, each page's tab as "<page>.tab"
// (checked: the page shown) and the cells in view of each shown table as
// "<table>.<column>.<row>"; a grid's entry also holds "row" (current), "top"
// and "rows": the texts of the rows in view, a list per row; a combo box's
// "items" and "dropped" (its list shown); a text preview's entry holds
// "lines" (its line count) and "top" (its first line in view) instead of its
// text.
void InstallTestStateHook(Tf_Main& window);

// How many frames the OpenGL views have shown; when the view showed its
// first and its latest frame, and when the latest key or button was pressed
// (MonotonicMs): a test times what the program does for a press without the
// time its driver takes.
struct StateTimes {
  int Frames = 0;
  std::optional<double> FirstFrame;
  std::optional<double> LastFrame;
  std::optional<double> LastInput;
};

// The state as that file holds it.
QByteArray TestStateJson(Tf_Main& window, const StateTimes& times = {});
