/*
 * A floating copy of a column's header for drags. StartDrag records the column, shows the box and
 * grabs the mouse. Mouse moves place the box with DragBoxPlace and report to OnDragMove. A
 * left-button release ends the drag and reports to OnDrop. Painting draws the header in the grid's
 * default style, with a black bottom and right edge.
 */
#include "gridview/popups/ColumnDragBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "gridview/core/ColumnDrag.h"
#include "gridview/grid/CustomGridViewControl.h"
#include "gridview/painting/ThemesSupport.h"

TColumnDragBox::TColumnDragBox(TCustomGridViewControl& grid) : TFlyoutControl(&grid), grid_(grid), style_(grid) {}

void TColumnDragBox::StartDrag(int screenX, int screenY, bool hidden, const TCustomColumn& column) {
  // With PressFeedback off, the dragged header never looks pressed.
  style_.PressFeedback = false;
  setFont(grid_.font());
  column_ = &column;
  if (!hidden) show();
  grabMouse();
  const TPoint at = DragBoxPlace({screenX, screenY}, width(), height());
  move(at.X, at.Y);
}

void TColumnDragBox::EndDrag() {
  releaseMouse();
  hide();
}

void TColumnDragBox::paintEvent(QPaintEvent*) {
  if (!column_) return;
  QPainter painter(this);
  Canvas canvas(painter);
  const TRect client = Rect(0, 0, width(), height());
  // The themed look is decided on each paint, so a change of theme or grid setting shows at the
  // next repaint.
  style_.Themed = ThemesAvailable() && grid_.EnableVisualStyles();
  style_.SetCanvas(canvas);
  style_.DrawHeader(*column_, client);
  canvas.Pen = TPen{clBlack};
  canvas.MoveTo(0, client.Bottom - 1);
  canvas.LineTo(client.Right - 1, client.Bottom - 1);
  canvas.LineTo(client.Right - 1, -1);
}

void TColumnDragBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint screen = event->globalPosition().toPoint();
  const TPoint at = DragBoxPlace({screen.x(), screen.y()}, width(), height());
  move(at.X, at.Y);
  if (OnDragMove) OnDragMove(*this, screen.x(), screen.y());
}

void TColumnDragBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint screen = event->globalPosition().toPoint();
  // EndDrag runs first, so the box is already hidden and the mouse released when OnDrop runs.
  EndDrag();
  if (OnDrop) OnDrop(*this, screen.x(), screen.y());
}
