#pragma once
#include <QPoint>
#include <functional>

#include "platform/core/MouseButtons.h"
#include "platform/core/VirtualKeys.h"

class QKeyEvent;
class QMouseEvent;

// The events the viewers raise for the mouse and the keyboard. Positions
// are in logical pixels of the viewer's client area; a shift state holds
// the mouse buttons held as well as the modifier keys.

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// The viewers' handlers get no sender, unlike the controls' handlers of the
// same names: the engine's own namespace keeps both apart.
namespace scene {
using TViewerEvent = std::function<void()>;
using TMouseEvent = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TShiftState shift, int x, int y)>;
// `mousePos` is on the screen; a handler that used the wheel sets `handled`.
using TMouseWheelEvent = std::function<void(TShiftState shift, int wheelDelta, QPoint mousePos, bool& handled)>;
using TKeyEvent = std::function<void(int& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(char16_t& key)>;
using TCloseEvent = std::function<void(TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(bool& canClose)>;
}  // namespace scene

// The character a key press types: 27 for Escape, 13 for Return and Enter,
// 8 for Backspace, 9 for Tab, else the first character of the event's
// text; 0 when the key types none.
char16_t KeyPressChar(const QKeyEvent& event);

// The mouse events of a viewer and their delivery from Qt's. A left button
// pressed and released inside the viewer raises OnClick before OnMouseUp.
// Qt delivers the second press of a double click as a press and then as a
// double click: the left button's raises OnDblClick, and no click follows.
class TViewerMouseEvents {
 public:
  scene::TMouseEvent OnMouseDown;
  scene::TMouseEvent OnMouseUp;
  scene::TMouseMoveEvent OnMouseMove;
  scene::TViewerEvent OnClick;
  scene::TViewerEvent OnDblClick;

 protected:
  void MousePressed(const QMouseEvent& event);
  void MouseDoubleClicked(const QMouseEvent& event);
  void MouseReleased(const QMouseEvent& event, bool inside);
  void MouseMoved(const QMouseEvent& event);

 private:
  bool clicking_ = false;
};
