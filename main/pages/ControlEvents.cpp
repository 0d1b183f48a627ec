/*
 * Gives Qt widgets callback-style event handlers. Each call makes an EventHook, a QObject child of
 * the control that is installed as its event filter, so the hook is deleted together with the
 * control. Key handlers may consume the event; focus and show handlers always let it through to
 * the control.
 */
#include "main/pages/ControlEvents.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "main/window/MainWindow.h"
#include "platform/KeyCodes.h"

namespace {

// One filter per control and kind of event, owned by the control.
class EventHook : public QObject {
 public:
  EventHook(QWidget& control, QEvent::Type type, std::function<bool(QEvent&)> handler)
      : QObject(&control), type_(type), handler_(std::move(handler)) {
    control.installEventFilter(this);
  }

 protected:
  // The event is swallowed only when it is of the hooked type and the handler returns true.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == type_ && handler_(*event); }

 private:
  QEvent::Type type_;
  std::function<bool(QEvent&)> handler_;
};

}  // namespace

// Command builds the wrapped callable, which is invoked at once with no sender.
void RunAsCommand(Tf_Main& window, const std::function<void()>& handler) { window.Command(handler)(nullptr); }

void OnKeyDown(QWidget& control, std::function<bool(int, TShiftState)> handler) {
  new EventHook(control, QEvent::KeyPress, [handler = std::move(handler)](QEvent& event) {
    const auto& key = static_cast<QKeyEvent&>(event);
    // The Qt key is turned into a virtual key code and shift state, so handlers test VK_
    // constants.
    return handler(VirtualKeyOf(key), ShiftStateFromQt(key.modifiers()));
  });
}

void OnFocusIn(QWidget& control, std::function<void()> handler) {
  new EventHook(control, QEvent::FocusIn, [handler = std::move(handler)](QEvent&) {
    handler();
    return false;
  });
}

void OnShow(QWidget& control, std::function<void()> handler) {
  new EventHook(control, QEvent::Show, [handler = std::move(handler)](QEvent&) {
    handler();
    return false;
  });
}
