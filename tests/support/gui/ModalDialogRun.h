#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <functional>

// Runs `open`, which shows a dialog of type D modally, and `inDialog` on
// that dialog once it is the open modal window (while `open` is blocked
// in it); then frees what the dialog left for deletion. False when no
// such dialog opened.
template <class D>
bool RunOnModalDialog(const std::function<void()>& open, const std::function<void(D&)>& inDialog) {
  bool opened = false;
  // Goes with this call when no dialog opened to run it.
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget());
    if (!dialog) return;
    opened = true;
    inDialog(*dialog);
  });
  timer.start(0);
  open();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return opened;
}
