/*
 * Shows the marker for middle-button scrolling as a small grey window cut to the marker's shape.
 * ShowAt masks the window with RollMarkerRegion and places it so that the anchor offset falls on
 * the screen point. The paint fills the whole rectangle, and the mask leaves only the shape
 * visible.
 */
#include "gridview/popups/RollShadow.h"

#include <QPainter>

#include "gridview/core/RollScrolling.h"
#include "platform/Canvas.h"

TRollShadow::TRollShadow(QWidget* owner) : TFlyoutControl(owner) { resize(RollMarkerSize, RollMarkerSize); }

void TRollShadow::ShowAt(QPoint screenPoint) {
  setMask(RollMarkerRegion());
  anchor_ = screenPoint;
  setGeometry(screenPoint.x() - RollMarkerAnchorX, screenPoint.y() - RollMarkerAnchorY, RollMarkerSize, RollMarkerSize);
  show();
}

void TRollShadow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  canvas.FillRect(Rect(0, 0, width(), height()), clGrayText);
}

QRegion RollMarkerRegion() {
  QRegion region;
  // The region is built one pixel row at a time, adding each run of contained pixels as a
  // rectangle one pixel high.
  for (int y = 0; y < RollMarkerSize; ++y) {
    int x = 0;
    while (x < RollMarkerSize) {
      if (!RollMarkerContains(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < RollMarkerSize && RollMarkerContains(x, y)) ++x;
      region += QRect(start, y, x - start, 1);
    }
  }
  return region;
}
