/*
 * Implements the small editor buttons. A press sets the pressed state and fires OnPress, and a
 * release while pressed clears it and fires OnClick. Entering and leaving set the hot state.
 * ThemeState turns these into a theme state, and each kind paints a themed face or a classic frame
 * control from it.
 */
#include "gridview/editors/SmallButtons.h"

#include <QMouseEvent>
#include <QPainter>

#include "gridview/painting/ThemesSupport.h"
#include "platform/Control.h"
#include "platform/FrameControls.h"

namespace {

constexpr int kPressedState = 3, kHotState = 2, kNormalState = 1;

}  // namespace

TSmallButton::TSmallButton(QWidget* parent) : QWidget(parent) {
  // The button never takes the focus, so clicking it leaves the focus in the editor.
  setFocusPolicy(Qt::NoFocus);
  // Opaque painting means each Paint must cover the whole client rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSmallButton::SetPressed(bool pressed) {
  pressed_ = pressed;
  update();
}

void TSmallButton::SetHot(bool hot) {
  if (hot == hot_) return;
  hot_ = hot;
  update();
}

// Pressed wins over hot.
int TSmallButton::ThemeState() const { return pressed_ ? kPressedState : hot_ ? kHotState : kNormalState; }

void TSmallButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  canvas.Font = TFont(font());
  Paint(canvas, Rect(0, 0, width(), height()));
}

void TSmallButton::enterEvent(QEnterEvent*) { SetHot(true); }

void TSmallButton::leaveEvent(QEvent*) { SetHot(false); }

void TSmallButton::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  SetPressed(true);
  if (OnPress) OnPress(*this);
}

void TSmallButton::mouseReleaseEvent(QMouseEvent*) {
  // A release with no press, or one that comes after SetPressed(false) from elsewhere, such as a
  // closing popup, fires no click.
  if (!pressed_) return;
  SetPressed(false);
  if (OnClick) OnClick(*this);
}

// Only the width is fixed; the height is left to the owner.
TExecuteButton::TExecuteButton(QWidget* parent) : TSmallButton(parent) { resize(kWidth, height()); }

// Themed, the face's outer border falls outside the button, on the
// editor's colour around it.
void TExecuteButton::Paint(Canvas& canvas, const TRect& client) {
  if (ThemesAvailable()) {
    // The themed face is drawn one pixel larger on each side, so the editor's colour is laid first
    // under the clipped outer border.
    canvas.FillRect(client, ColorOf(parentWidget()));
    ThemeServices::DrawThemedBackground(canvas, InflateRect(client, 1, 1), "button", 1, ThemeState());
  } else if (Pressed()) {
    canvas.Pen = TPen{clBtnShadow};
    canvas.Brush.Color = clBtnFace;
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(client);
  } else {
    TRect face = client;
    DrawFrameControl(canvas, face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  }
}

TDropDownButton::TDropDownButton(QWidget* parent) : TSmallButton(parent) { resize(kWidth, height()); }

void TDropDownButton::Paint(Canvas& canvas, const TRect& client) {
  if (ThemesAvailable()) {
    ThemeServices::DrawThemedBackground(canvas, client, "combobox", 1, ThemeState());
  } else {
    TRect face = client;
    // The pushed look follows the pressed state.
    DrawFrameControl(canvas, face, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_ADJUSTRECT | (Pressed() ? DFCS_PUSHED : 0));
  }
}
