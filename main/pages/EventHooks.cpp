/*
 * Attaches a handler to one event type of a Qt object through an event filter. The filter is
 * created as a QObject child of that object, so Qt deletes it along with the object.
 */
#include "main/pages/EventHooks.h"

namespace {

class EventHook : public QObject {
 public:
  EventHook(QObject& target, QEvent::Type type, std::function<void(QEvent&)> handler)
      : QObject(&target), type_(type), handler_(std::move(handler)) {
    target.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) handler_(*event);
    // Returning false lets the event go on to the target.
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void(QEvent&)> handler_;
};

}  // namespace

void OnEvent(QObject& target, QEvent::Type type, std::function<void(QEvent&)> handler) {
  // The constructor makes the target this hook's parent, so the bare new does not leak.
  new EventHook(target, type, std::move(handler));
}
