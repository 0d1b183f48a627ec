/*
 * A red flyout whose window mask is cut to the outline DragArrowOutline gives for its direction,
 * so only the arrow shows.
 */
#include "gridview/popups/DragArrow.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include "gridview/core/ColumnDrag.h"
#include "platform/Canvas.h"

TDragArrow::TDragArrow(QWidget* owner) : TFlyoutControl(owner) { resize(DragArrowSize, DragArrowSize); }

void TDragArrow::SetDirection(int direction) {
  direction_ = direction;
  const auto outline = DragArrowOutline(direction);
  // An empty outline leaves the current mask in place, though the direction is still stored.
  if (outline.empty()) return;
  QPolygon polygon;
  for (const TPoint& p : outline) polygon << QPoint(p.X, p.Y);
  setMask(QRegion(polygon, Qt::WindingFill));
}

void TDragArrow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  canvas.FillRect(Rect(0, 0, width(), height()), clRed);
}
