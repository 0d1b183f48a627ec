/*
 * Paints and clicks the button inside an edit. With themes on and ThemedDropDown, it draws the
 * theme's combo drop-down part in a disabled, pressed, hot or normal state. Otherwise the speed
 * button paints itself, and when unthemed and not pressed, a two-pixel left edge is added. A click
 * right after a popup-closing press is swallowed once.
 */
#include "controls/edits/EditButton.h"

#include <utility>

#include "platform/ThemeServices.h"
#include "platform/core/SystemMetrics.h"

TVcEditButton::TVcEditButton(QWidget* parent) : TVcImageSpeedButton(parent) { SetParentShowHint(true); }

void TVcEditButton::SetThemedDropDown(bool themed) {
  if (themed == themedDropDown_) return;
  themedDropDown_ = themed;
  update();
}

void TVcEditButton::Click() {
  // std::exchange clears the flag as it reads it, so only one click is skipped.
  if (std::exchange(NoAction, false)) return;
  TVcImageSpeedButton::Click();
}

void TVcEditButton::Paint(Canvas& canvas) {
  const bool themed = ThemeServices::ThemesEnabled();
  const bool pressed = DrawState() == bsDown || DrawState() == bsExclusive;
  if (themed && themedDropDown_) {
    ThemedState state = ThemedState::Normal;
    if (!isEnabled()) {
      state = ThemedState::Disabled;
    } else if (pressed) {
      state = ThemedState::Pressed;
    } else if (MouseInControl()) {
      state = ThemedState::Hot;
    }
    ThemeServices::DrawElement(canvas, Rect(0, 0, width(), height()), {ThemedPart::ComboDropDown, state});
    return;
  }
  TVcImageSpeedButton::Paint(canvas);
  if (themed || pressed) return;
  // A light left edge that joins the button to the edit's text area.
  canvas.Pen.Color = NewStyleControls ? clBtnFace : clBtnShadow;
  canvas.MoveTo(0, 0);
  canvas.LineTo(0, height() - 1);
  canvas.Pen.Color = clBtnHighlight;
  canvas.MoveTo(1, 1);
  canvas.LineTo(1, height() - 2);
}
