#include "gridview/CustomGridView.h"

TCustomGridView::TCustomGridView(QWidget* parent) : TCustomGridViewControl(parent) {
  SetColor(clWindow);
  SetTabStop(true);
  resize(250, 150);
  HorzScrollBar().SetLargeChange(10);
  HorzScrollBar().SetSmallChange(5);
  VertScrollBar().SetLargeChange(10);
  // Hover cells and hot headers need the mouse also while no button is down.
  viewport()->setMouseTracking(true);
}
