#include "platform/ModalWindow.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace {

// Ends the loop when the program hides the window or it goes away. The
// window system's hiding (a minimise) is no answer: the window comes back
// and is still waited for.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if ((event->type() == QEvent::Hide && !event->spontaneous()) || event->type() == QEvent::Destroy) loop_.quit();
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
