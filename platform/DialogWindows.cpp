#include "platform/DialogWindows.h"

#include <QApplication>
#include <QFontDatabase>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>

#include <vector>

namespace {

// The frame's icon and buttons (up to four: menu, minimise, maximise,
// close) and their gaps, in heights of the title font.
constexpr int kFrameRoomInFontHeights = 6;

bool IsFloating(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return type == Qt::Popup || type == Qt::Tool || type == Qt::ToolTip || type == Qt::SplashScreen;
}

}  // namespace

QWidget* DialogOwner() {
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  while (owner && IsFloating(owner) && owner->parentWidget()) owner = owner->parentWidget()->window();
  if (owner && !IsFloating(owner)) return owner;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowType() == Qt::Window) return window;
  return nullptr;
}

int CaptionFitWidth(const QString& caption) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(caption) + kFrameRoomInFontHeights * metrics.height();
}

namespace {

void WidenForCaption(QWidget& dialog) {
  const int before = dialog.width();
  const int extra = CaptionFitWidth(dialog.windowTitle()) - before;
  if (extra <= 0) return;
  for (QObject* object : dialog.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow()) continue;
    if (child->x() == 0 && child->width() == before)
      child->resize(child->width() + extra, child->height());
    else
      child->move(child->x() + extra / 2, child->y());
  }
  dialog.move(dialog.x() - extra / 2, dialog.y());
  if (dialog.minimumSize() == dialog.maximumSize())
    dialog.setFixedSize(before + extra, dialog.height());
  else
    dialog.resize(before + extra, dialog.height());
}

// Widens its dialog once, at the first show, before the dialog's own show
// handling (which may centre it).
class CaptionKeeper : public QObject {
 public:
  explicit CaptionKeeper(QWidget& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      WidenForCaption(*static_cast<QWidget*>(watched));
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void KeepCaptionReadable(QWidget& dialog) { new CaptionKeeper(dialog); }

namespace {

bool IsDialogWindow(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return (type == Qt::Dialog || type == Qt::Tool) && !(window.windowFlags() & Qt::FramelessWindowHint);
}

bool IsFixedSize(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

bool OutOfView(const QWidget& dialog) {
  const Qt::WindowStates state = dialog.windowState();
  return (state & Qt::WindowMinimized) || ((state & kEnlarged) && IsFixedSize(dialog));
}

// Owners first, so that the dialog ends over them; each keeps its other
// states (a maximised main window stays maximised).
void BringBack(QWidget& dialog) {
  if (!dialog.isVisible()) return;
  std::vector<QWidget*> chain;
  for (QWidget* window = &dialog; window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
    chain.push_back(window);
  for (auto window = chain.rbegin(); window != chain.rend(); ++window)
    if ((*window)->windowState() & Qt::WindowMinimized)
      (*window)->setWindowState((*window)->windowState() & ~Qt::WindowMinimized);
  if (IsFixedSize(dialog)) dialog.setWindowState(dialog.windowState() & ~kEnlarged);
  dialog.raise();
  dialog.activateWindow();
}

class DialogViewKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  // The state is put back once the window system's change has been taken in
  // whole, not from inside its handling.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && IsDialogWindow(*window) && OutOfView(*window))
      QTimer::singleShot(0, window, [window] { BringBack(*window); });
    return false;
  }
};

}  // namespace

void KeepDialogsInView(QApplication& application) { application.installEventFilter(new DialogViewKeeper(&application)); }
