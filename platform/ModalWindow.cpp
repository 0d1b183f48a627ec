#include "platform/ModalWindow.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace {

// Ends the loop when the window hides or goes away.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

void ShowModal(QWidget& window) {
  QPointer<QWidget> guard(&window);
  const Qt::WindowModality before = window.windowModality();
  if (before != Qt::ApplicationModal) {
    // Qt takes a new modality only while the window is hidden.
    const bool shown = window.isVisible();
    if (shown) window.hide();
    window.setWindowModality(Qt::ApplicationModal);
  }
  QEventLoop loop;
  HideWatcher watcher(window, loop);
  window.show();
  window.raise();
  window.activateWindow();
  if (window.isVisible()) loop.exec(QEventLoop::DialogExec);
  if (guard) guard->setWindowModality(before);
}
