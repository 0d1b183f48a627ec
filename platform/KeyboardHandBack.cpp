#include "platform/KeyboardHandBack.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

class HandBack : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Qt takes the activation from a window some time after it hides; another
  // window taking the keyboard meanwhile keeps it. The keyboard goes to the
  // window that held it last: the opener, or for a box opened while no
  // window held the keyboard, the window the user worked in.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) || !watched->isWidgetType())
      return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return false;
    if (type == QEvent::WindowActivate) {
      std::erase_if(holders_, [window](const QPointer<QWidget>& held) { return !held || held == window; });
      holders_.emplace_back(window);
    } else if (window->isHidden() && !QApplication::activeWindow()) {
      // The window hiding still counts as visible while it hides.
      const auto last = std::find_if(holders_.rbegin(), holders_.rend(), [window](const QPointer<QWidget>& held) {
        return held && held != window && held->isVisible();
      });
      if (last != holders_.rend()) (*last)->activateWindow();
    }
    return false;
  }

 private:
  // The windows that held the keyboard, the latest last.
  std::vector<QPointer<QWidget>> holders_;
};

}  // namespace

void HandKeyboardBackToOpeners(QApplication& application) {
  application.installEventFilter(new HandBack(&application));
}
