#pragma once
#include <QWidget>

#include <functional>
#include <memory>

#include "gridview/scrolling/IntervalTimer.h"
#include "platform/Canvas.h"

// The up and down buttons of a spin editor, one above the other in halves
// of the control. Pressing one, by the mouse or by a key, steps once at
// once, then after 400 ms every 20 ms until it is released. The half under
// the mouse is drawn hot. It never takes the focus.
class TSpinButtons : public QWidget {
 public:
  enum Button : int { UpButton = 1, DownButton = 2 };
  using StepEvent = std::function<void(TSpinButtons& sender, Button button)>;

  static constexpr int kFirstRepeat = 400;
  static constexpr int kRepeat = 20;

  explicit TSpinButtons(QWidget* parent = nullptr);

  // The timer of the repeat; tests give one they tick by hand.
  void SetRepeatTimer(std::unique_ptr<IntervalTimer> timer);

  void PressButton(Button button);
  // Ends the repeat; nothing for a button that is not pressed.
  void ReleaseButton(Button button);
  bool IsPressed(Button button) const { return (pressed_ & Bit(button)) != 0; }
  bool IsHot(Button button) const { return (hot_ & Bit(button)) != 0; }

  StepEvent OnStep;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  static unsigned Bit(Button button) { return 1u << button; }
  Button ButtonAt(int y) const;
  void SetHot(unsigned hot);
  void Repeat();
  void PaintButton(Canvas& canvas, Button button, const TRect& rect);

  std::unique_ptr<IntervalTimer> timer_;
  unsigned pressed_ = 0;
  unsigned hot_ = 0;
  Button repeating_ = UpButton;
  bool repeatStarted_ = false;
};
