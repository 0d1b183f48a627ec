#pragma once
#include <QAbstractScrollArea>

#include "platform/Canvas.h"
#include "platform/Control.h"

enum TScrollBarKind { sbHorizontal, sbVertical };

// A control whose contents scroll: the derived control says how far its
// pixels move for a change of a scroll position and which part of the
// window moves with each bar. Qt's own scrolling (by keys, wheel and the
// bars' values) is off; the view moves its pixels itself. The window never
// erases its background: Paint draws every pixel it is asked for.
class TCustomScrollView : public ControlMixin<QAbstractScrollArea> {
 public:
  explicit TCustomScrollView(QWidget* parent = nullptr);

  // The parts of the viewport that horizontal and vertical scrolling move
  // (a grid keeps its header out of the vertical one).
  TRect HorzScrollRect() const { return horzScrollRect_; }
  void SetHorzScrollRect(const TRect& r) { horzScrollRect_ = r; }
  TRect VertScrollRect() const { return vertScrollRect_; }
  void SetVertScrollRect(const TRect& r) { vertScrollRect_ = r; }

  // The pixel distance a move of the bar from oldPos to newPos scrolls the
  // contents by; nothing moves here.
  virtual int ScrollPixels(TScrollBarKind kind, int oldPos, int newPos);
  // Moves the pixels of HorzScrollRect when dx is not 0, otherwise those of
  // VertScrollRect, and repaints what they uncover.
  virtual void ScrollContents(int dx, int dy);

 protected:
  // Draws the part of the viewport the canvas's clip box names.
  virtual void Paint(Canvas& canvas);

  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TRect horzScrollRect_;
  TRect vertScrollRect_;
};
