/*
 * Turns Qt's mouse and key events into the viewers' own events. Press, double click, release and
 * move each work out the button, the shift state and the position, then call the handler if one is
 * set. The clicking_ flag decides whether a release also raises OnClick: a left press sets it, and
 * a double click or a left release clears it.
 */
#include "scene/platform/ViewerEvents.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>
#include <utility>

#include "platform/KeyCodes.h"

namespace {

// Any other button, such as an extra side button, gives nothing, so its press and release raise no
// event.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}

TShiftState ShiftOf(const QMouseEvent& event) { return ShiftStateFromQt(event.modifiers(), event.buttons()); }

// Positions are rounded to whole logical pixels, so 10.6 becomes 11.
int X(const QMouseEvent& event) { return event.position().toPoint().x(); }
int Y(const QMouseEvent& event) { return event.position().toPoint().y(); }

}  // namespace

char16_t KeyPressChar(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    default:
      // For example "a" gives 97, while a modifier key pressed alone has empty text and gives 0.
      return event.text().isEmpty() ? 0 : event.text()[0].unicode();
  }
}

void TViewerMouseEvents::MousePressed(const QMouseEvent& event) {
  const std::optional<TMouseButton> button = ButtonOf(event.button());
  if (!button) return;
  // Only the left button starts a click; other buttons still raise OnMouseDown.
  if (button == TMouseButton::mbLeft) clicking_ = true;
  if (OnMouseDown) OnMouseDown(*button, ShiftOf(event), X(event), Y(event));
}

void TViewerMouseEvents::MouseDoubleClicked(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  // Cleared so that the release which follows raises no OnClick.
  clicking_ = false;
  if (OnDblClick) OnDblClick();
}

void TViewerMouseEvents::MouseReleased(const QMouseEvent& event, bool inside) {
  const std::optional<TMouseButton> button = ButtonOf(event.button());
  if (!button) return;
  // std::exchange clears the flag on every left release, even one outside the viewer, so a click
  // always needs a fresh press.
  if (button == TMouseButton::mbLeft && std::exchange(clicking_, false) && inside && OnClick) OnClick();
  if (OnMouseUp) OnMouseUp(*button, ShiftOf(event), X(event), Y(event));
}

void TViewerMouseEvents::MouseMoved(const QMouseEvent& event) {
  if (OnMouseMove) OnMouseMove(ShiftOf(event), X(event), Y(event));
}
