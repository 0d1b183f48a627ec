#pragma once
#include "gridview/popups/FlyoutControl.h"

// A small red arrow marking where a dragged column would be dropped:
// pointing up (direction 1) or down (2), 9 x 9 pixels.
class TDragArrow : public TFlyoutControl {
  Q_OBJECT

 public:
  explicit TDragArrow(QWidget* owner);

  int Direction() const { return direction_; }
  // The window takes the arrow's shape; other directions keep the shape it has.
  void SetDirection(int direction);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int direction_ = 0;
};
