#pragma once
#include <functional>

#include "gridview/headers/StyleDisplays.h"
#include "gridview/popups/FlyoutControl.h"

class TCustomColumn;
class TCustomGridViewControl;

// A copy of a column's header that follows the mouse while the header is
// dragged to another place. It keeps the mouse from the start of the drag
// until the left button comes up, and tells its grid every move and the
// drop, in screen coordinates.
class TColumnDragBox : public TFlyoutControl {
  Q_OBJECT

 public:
  using DragEvent = std::function<void(TColumnDragBox& sender, int screenX, int screenY)>;

  explicit TColumnDragBox(TCustomGridViewControl& grid);

  TCustomGridViewControl& Grid() const { return grid_; }
  // The column being dragged; nullptr before the first drag.
  const TCustomColumn* Column() const { return column_; }
  // Draws the header, without the pressed look.
  TDefaultStyleDisplay& Style() { return style_; }

  // The drag of the column starts with the mouse at the screen point: the
  // box takes the grid's font, is shown under the mouse unless hidden, and
  // keeps the mouse.
  void StartDrag(int screenX, int screenY, bool hidden, const TCustomColumn& column);
  // Lets the mouse go and hides the box; a drop ends so, and a drag the
  // application's deactivation breaks off.
  void EndDrag();

  DragEvent OnDragMove;
  DragEvent OnDrop;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Only the left button drops; the others change nothing.
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TCustomGridViewControl& grid_;
  TDefaultStyleDisplay style_;
  const TCustomColumn* column_ = nullptr;
};
