/*
 * Turns a numeric editor into a spin editor. A child TSpinButtons sits at the right edge of the
 * client, and its step events, the up and down arrow keys and wheel notches all end in StepUp or
 * StepDown. Those ask SpinStepUp or SpinStepDown for the next value, bounded by Max or Min, and
 * set it only when it differs. FormatChanged keeps the buttons' geometry in step with the client,
 * and GetEditRect ends the text at their left.
 */
#include "gridview/editors/SpinEditor.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <optional>

#include "gridview/core/NumericRange.h"
#include "platform/core/NumberText.h"
#include "platform/core/SystemMetrics.h"

namespace {

std::optional<TSpinButtons::Button> ArrowButton(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Up) return TSpinButtons::UpButton;
  if (event.key() == Qt::Key_Down) return TSpinButtons::DownButton;
  return std::nullopt;
}

}  // namespace

TSpinEditor::TSpinEditor(QWidget* parent) : TNumericEditor(parent), buttons_(new TSpinButtons(this)) {
  SetPrecision(0);
  buttons_->resize(GetSystemMetrics(SM_CXVSCROLL), height());
  buttons_->setCursor(Qt::ArrowCursor);
  // Each step the buttons report, the first or a timed repeat, moves the value once; any button
  // other than UpButton steps down.
  buttons_->OnStep = [this](TSpinButtons&, TSpinButtons::Button button) {
    if (button == TSpinButtons::UpButton) {
      StepUp();
    } else {
      StepDown();
    }
  };
  FormatChanged();
}

TRect TSpinEditor::GetEditRect() const {
  TRect r = TNumericEditor::GetEditRect();
  r.Right = ClientRect().Width() - buttons_->width();
  return r;
}

std::int32_t TSpinEditor::GetAsInteger() const { return RoundToInteger(Value()); }

void TSpinEditor::StepUp() {
  const double value = Value();
  const double next = SpinStepUp(value, increment_, Max());
  if (next != value) SetValue(next);
}

void TSpinEditor::StepDown() {
  const double value = Value();
  const double next = SpinStepDown(value, increment_, Min());
  if (next != value) SetValue(next);
}

void TSpinEditor::FormatChanged() {
  const TRect client = ClientRect();
  buttons_->setGeometry(client.Right - buttons_->width(), client.Top, buttons_->width(), client.Height());
  TNumericEditor::FormatChanged();
}

// The key's own repeats are not presses: the buttons repeat by themselves.
bool TSpinEditor::KeyPress(QKeyEvent& event) {
  const auto button = ArrowButton(event);
  // Other keys, and the arrows while KeepArrowKeys holds, go to the base editor untouched.
  if (!button || KeepArrowKeys()) return TNumericEditor::KeyPress(event);
  // Only the first press of a held key presses the button, and keyReleaseEvent releases the same
  // button when the key comes up.
  if (!event.isAutoRepeat()) buttons_->PressButton(*button);
  return false;
}

void TSpinEditor::keyReleaseEvent(QKeyEvent* event) {
  const auto button = ArrowButton(*event);
  if (button && !event->isAutoRepeat()) buttons_->ReleaseButton(*button);
  TNumericEditor::keyReleaseEvent(event);
}

void TSpinEditor::wheelEvent(QWheelEvent* event) {
  event->accept();
  // wheel_.Add turns the angle delta into whole notches. The loop steps once per notch, moving a
  // positive count down and a negative one up to zero, so 2 gives two StepUp calls and -1 gives
  // one StepDown.
  for (int notches = wheel_.Add(event->angleDelta().y()); notches != 0; notches += notches > 0 ? -1 : 1) {
    if (notches > 0) {
      StepUp();
    } else {
      StepDown();
    }
  }
}
