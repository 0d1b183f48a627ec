/*
 * Serves as a base for controls that scroll by moving their own pixels. Qt's scrollContentsBy does
 * nothing here, and ScrollContents moves a chosen rectangle of the viewport with QWidget::scroll.
 * Each paint event builds a canvas clipped to the event's region, with the control's font, and
 * hands it to the virtual Paint. The viewport is opaque with no system background.
 */
#include "gridview/scrolling/CustomScrollView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

TCustomScrollView::TCustomScrollView(QWidget* parent) : ControlMixin<QAbstractScrollArea>(parent) {
  QWidget* client = viewport();
  client->setAutoFillBackground(false);
  client->setAttribute(Qt::WA_OpaquePaintEvent);
  client->setAttribute(Qt::WA_NoSystemBackground);
  // The wheel over a bar belongs to the whole control, as over its client.
  horizontalScrollBar()->installEventFilter(this);
  verticalScrollBar()->installEventFilter(this);
}

int TCustomScrollView::ScrollPixels(TScrollBarKind, int, int) { return 0; }

void TCustomScrollView::ScrollContents(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // A call that moves both ways uses only the horizontal rectangle.
  const TRect r = dx != 0 ? horzScrollRect_ : vertScrollRect_;
  viewport()->scroll(dx, dy, QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void TCustomScrollView::Paint(Canvas&) {}

void TCustomScrollView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setClipRegion(event->region());
  Canvas canvas(painter);
  canvas.Font = TFont(font());
  Paint(canvas);
}

void TCustomScrollView::scrollContentsBy(int, int) {}

// Skips QAbstractScrollArea's key handling, which would move the Qt bars.
void TCustomScrollView::keyPressEvent(QKeyEvent* event) { QFrame::keyPressEvent(event); }

// Left to the parent unless a derived control handles it.
void TCustomScrollView::wheelEvent(QWheelEvent* event) { event->ignore(); }

bool TCustomScrollView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
    // Consumed after the control's own wheel handling, so the bar never moves itself.
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return ControlMixin<QAbstractScrollArea>::eventFilter(watched, event);
}
