/*
 * One timer, owned by the application and made on first use by MouseTimer, checks every 200 ms
 * whether the pointer is still inside the attached control. When it is not, the timer sends the
 * control a synthetic Leave. Attaching another control first sends the old one a leave.
 */
#include "controls/extension/MouseTimer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>

namespace {

constexpr int kInterval = 200;

QPointer<TVcMouseTimer>& Instance() {
  static QPointer<TVcMouseTimer> instance;
  return instance;
}

void SendLeave(QWidget* control) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(control, &leave);
}

}  // namespace

TVcMouseTimer::TVcMouseTimer() : QObject(QCoreApplication::instance()) {
  timer_.setInterval(kInterval);
  connect(&timer_, &QTimer::timeout, this, &TVcMouseTimer::Check);
}

void TVcMouseTimer::Attach(QWidget* control) {
  timer_.stop();
  if (QWidget* previous = control_) {
    disconnect(destroyedLink_);
    // Cleared before the leave, so a Detach from the control's leave handler finds nothing and
    // returns.
    control_ = nullptr;
    SendLeave(previous);
  }
  control_ = control;
  if (!control) return;
  // A control that goes is forgotten, without a leave.
  destroyedLink_ = connect(control, &QObject::destroyed, this, [this, control] { Detach(control); });
  timer_.start();
}

void TVcMouseTimer::Detach(QWidget* control) {
  if (!control || control != control_) return;
  timer_.stop();
  disconnect(destroyedLink_);
  control_ = nullptr;
}

void TVcMouseTimer::Check() {
  if (!control_) {
    timer_.stop();
    return;
  }
  const QPoint pointer = cursorPos_ ? cursorPos_() : QCursor::pos();
  if (!control_->rect().contains(control_->mapFromGlobal(pointer))) SendLeave(control_);
}

TVcMouseTimer& MouseTimer() {
  QPointer<TVcMouseTimer>& instance = Instance();
  // The QPointer is null once the application has destroyed the old timer, so a fresh one is made.
  if (!instance) instance = new TVcMouseTimer;
  return *instance;
}

bool MouseTimerExists() { return !Instance().isNull(); }
