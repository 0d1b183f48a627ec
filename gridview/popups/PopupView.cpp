#include "gridview/popups/PopupView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "gridview/core/PopupPlacement.h"

TPopupView::TPopupView(QWidget* owner) : TScrollView(owner) {
  // A top-level window of the owner's, not a Qt popup: those close on any
  // press outside, where this one waits for the release.
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFrameStyle(QFrame::NoFrame);
  setViewportMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
  viewport()->setMouseTracking(true);
  HorzScrollBar().SetVisible(false);
  VertScrollBar().SetVisible(false);
  hide();
}

void TPopupView::SetClientSize(int width, int height) {
  resize(width + 2 * kFrameWidth, height + 2 * kFrameWidth);
}

void TPopupView::Popup(int x, int y) {
  const QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  move(area.left() + PopupLeft(x - area.left(), width(), area.width()), y);
  show();
  raise();
  closed_ = false;
  armed_ = false;
  Capture();
}

void TPopupView::ClosePopup() {
  closed_ = true;
  viewport()->releaseMouse();
  hide();
  if (OnClose) OnClose(*this);
}

void TPopupView::Capture() { viewport()->grabMouse(); }

// Coming back over the popup, the mouse goes to what lies under it again;
// with a button down only at its release, which the popup must get (it
// would go to where the button went down).
void TPopupView::mouseMoveEvent(QMouseEvent* event) {
  TScrollView::mouseMoveEvent(event);
  if (!closed_ && event->buttons() == Qt::NoButton && rect().contains(mapFromGlobal(event->globalPosition().toPoint())))
    viewport()->releaseMouse();
}

void TPopupView::mouseReleaseEvent(QMouseEvent* event) {
  TScrollView::mouseReleaseEvent(event);
  if (!armed_) {
    armed_ = true;
    Capture();
    return;
  }
  const QPoint at = event->position().toPoint();
  if (viewport()->rect().contains(at)) {
    SelectAtPoint({at.x(), at.y()});
  } else if (!closed_) {
    ClosePopup();
  }
}

void TPopupView::leaveEvent(QEvent* event) {
  TScrollView::leaveEvent(event);
  if (!closed_) Capture();
}

bool TPopupView::event(QEvent* event) {
  const bool handled = TScrollView::event(event);
  if (event->type() == QEvent::Paint) PaintFrame();
  return handled;
}

// Dark shadow outside, white inside.
void TPopupView::PaintFrame() {
  QPainter painter(this);
  Canvas canvas(painter);
  const TRect outer = Rect(0, 0, width(), height());
  canvas.Brush.Color = cl3DDkShadow;
  canvas.FrameRect(outer);
  canvas.Brush.Color = clWhite;
  canvas.FrameRect(InflateRect(outer, -1, -1));
}
