#pragma once
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>

// Tells a control that the pointer has left it when the platform's own
// leave was missed (the pointer left fast, or over another window): one
// shared timer watches at most one control and, five times a second,
// sends it a leave once the pointer is outside its rectangle. Hover
// controls attach themselves on enter and detach on leave.
class TVcMouseTimer : public QObject {
 public:
  // Watches the control (nullptr: none). A control watched before is sent
  // a leave first.
  void Attach(QWidget* control);
  // Only for the watched control: watching stops, without a leave.
  void Detach(QWidget* control);
  QWidget* Control() const { return control_; }
  bool IsWatching() const { return timer_.isActive(); }

  // Where the pointer is on the screen; tests put it where they need it.
  // An empty source is the real pointer.
  using CursorPosSource = std::function<QPoint()>;
  void SetCursorPosSource(CursorPosSource source) { cursorPos_ = std::move(source); }

 private:
  friend TVcMouseTimer& MouseTimer();
  TVcMouseTimer();
  void Check();

  QTimer timer_;
  QWidget* control_ = nullptr;
  QMetaObject::Connection destroyedLink_;
  CursorPosSource cursorPos_;
};

// The shared timer, made on first use; it goes with the application.
TVcMouseTimer& MouseTimer();
bool MouseTimerExists();
