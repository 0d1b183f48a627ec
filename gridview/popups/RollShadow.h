#pragma once
#include <QPoint>
#include <QRegion>

#include "gridview/popups/FlyoutControl.h"

// The marker shown while the middle button scrolls: a grey up arrow, down
// arrow and centre dot around the point where the button went down.
class TRollShadow : public TFlyoutControl {
  Q_OBJECT

 public:
  explicit TRollShadow(QWidget* owner);

  // Shows the marker with its centre dot on the screen point.
  void ShowAt(QPoint screenPoint);
  QPoint Anchor() const { return anchor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint anchor_;
};

// The marker's shape in its own coordinates.
QRegion RollMarkerRegion();
