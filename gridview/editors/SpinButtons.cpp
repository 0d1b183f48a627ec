/*
 * Implements an up and down spin pair in one widget. A left press on a half steps once through
 * OnStep and starts the repeat timer. The first tick switches the timer to the faster interval,
 * and each tick steps again. A left release clears both buttons and stops the timer. The pressed
 * and hot states are bit masks per button, and mouse tracking keeps the hot half current.
 */
#include "gridview/editors/SpinButtons.h"

#include <QMouseEvent>
#include <QPainter>

#include "gridview/painting/ThemesSupport.h"
#include "platform/FrameControls.h"

TSpinButtons::TSpinButtons(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A timer can be swapped in through SetRepeatTimer; each one gets its OnTimer bound to Repeat.
  SetRepeatTimer(NewEventLoopTimer());
}

void TSpinButtons::SetRepeatTimer(std::unique_ptr<IntervalTimer> timer) {
  timer_ = std::move(timer);
  timer_->OnTimer = [this] { Repeat(); };
}

void TSpinButtons::PressButton(Button button) {
  pressed_ |= Bit(button);
  repeating_ = button;
  // The step fires at once, then waits kFirstRepeat. repeatStarted_ tells Repeat that the first
  // tick still has to switch to kRepeat.
  repeatStarted_ = false;
  update();
  if (OnStep) OnStep(*this, button);
  timer_->Start(kFirstRepeat);
}

void TSpinButtons::ReleaseButton(Button button) {
  if (!IsPressed(button)) return;
  pressed_ &= ~Bit(button);
  // The timer stops only when the button that is repeating is released.
  if (button == repeating_) timer_->Stop();
  update();
}

void TSpinButtons::Repeat() {
  if (!repeatStarted_) {
    repeatStarted_ = true;
    timer_->Start(kRepeat);
  }
  if (OnStep) OnStep(*this, repeating_);
}

// With a height of 20, y from 0 to 9 is the up button and 10 and below is the down button.
TSpinButtons::Button TSpinButtons::ButtonAt(int y) const { return y < height() / 2 ? UpButton : DownButton; }

void TSpinButtons::SetHot(unsigned hot) {
  if (hot == hot_) return;
  hot_ = hot;
  update();
}

void TSpinButtons::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  const int w = width(), h = height();
  PaintButton(canvas, UpButton, Rect(0, -1, w, h / 2));
  PaintButton(canvas, DownButton, Rect(0, h / 2, w, h));
}

void TSpinButtons::PaintButton(Canvas& canvas, Button button, const TRect& rect) {
  if (ThemesAvailable()) {
    // The same 3, 2 and 1 states as the small buttons: pressed, hot, normal.
    const int state = IsPressed(button) ? 3 : IsHot(button) ? 2 : 1;
    ThemeServices::DrawThemedBackground(canvas, rect, "spin", button == UpButton ? 1 : 2, state);
    return;
  }
  TRect face = rect;
  const unsigned shape = button == UpButton ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
  DrawFrameControl(canvas, face, DFC_SCROLL, shape | DFCS_ADJUSTRECT | (IsPressed(button) ? DFCS_PUSHED : 0));
}

void TSpinButtons::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) PressButton(ButtonAt(event->position().toPoint().y()));
}

void TSpinButtons::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Both buttons are released because ReleaseButton ignores one that is not pressed.
  ReleaseButton(UpButton);
  ReleaseButton(DownButton);
}

void TSpinButtons::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Any position outside the widget clears the hot state; mouse tracking delivers moves even with
  // no button held.
  SetHot(rect().contains(at) ? Bit(ButtonAt(at.y())) : 0);
}

void TSpinButtons::leaveEvent(QEvent*) { SetHot(0); }
