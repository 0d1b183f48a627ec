/*
 * SpinArrowButton paints itself flat or classic and repeats its click while held. TflSpinButton
 * stacks two of these, overlapping by one pixel, and turns their clicks into OnUpClick and
 * OnDownClick. A press first moves the focus rectangle, then gives the keyboard focus to
 * FocusControl when that control can take it, and otherwise to the spin button itself. focused_
 * names the half that draws the focus rectangle, and Space and the arrow keys act on the halves
 * through click().
 */
#include "controls/flat/SpinButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/Canvas.h"
#include "platform/DialogKeys.h"
#include "platform/Edges.h"
#include "platform/FrameControls.h"
#include "platform/TabOrder.h"

namespace {

constexpr int kMinWidth = 15;
// How long a held button waits before repeating, and how often it repeats.
constexpr int kRepeatDelay = 400;
constexpr int kRepeatInterval = 100;

// An empty bitmap brings back the default arrow with its one image.
void SetGlyphOrDefault(SpinArrowButton* button, const QImage& bitmap, bool up) {
  if (!bitmap.isNull()) {
    button->SetGlyph(bitmap);
    return;
  }
  button->SetGlyph(DefaultSpinGlyph(up));
  // The default glyph has a single image, so the count is reset in case it was set for a custom
  // bitmap.
  button->SetNumGlyphs(1);
}

}  // namespace

SpinArrowButton::SpinArrowButton(bool up, QWidget* parent) : QAbstractButton(parent) {
  glyph_.SetBitmap(DefaultSpinGlyph(up));
  // The halves never take the focus themselves; it goes to the spin button or to FocusControl.
  setFocusPolicy(Qt::NoFocus);
  // While held, clicked fires after 400 ms and then every 100 ms, so OnUpClick or OnDownClick
  // repeats.
  setAutoRepeat(true);
  setAutoRepeatDelay(kRepeatDelay);
  setAutoRepeatInterval(kRepeatInterval);
  setAttribute(Qt::WA_Hover);
}

void SpinArrowButton::SetFlat(bool flat) {
  flat_ = flat;
  update();
}

void SpinArrowButton::SetGlyph(const QImage& bitmap) {
  glyph_.SetBitmap(bitmap);
  update();
}

void SpinArrowButton::SetNumGlyphs(int count) {
  glyph_.SetNumGlyphs(count);
  update();
}

void SpinArrowButton::SetFocusRect(bool shown) {
  focusRect_ = shown;
  update();
}

void SpinArrowButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  TRect face = Rect(0, 0, width(), height());
  canvas.FillRect(face, clBtnFace);
  const bool pressed = isDown();
  // Classic style draws a push-button frame, pushed while down. Flat style draws a sunken edge
  // while pressed, a raised one under the mouse when enabled, and otherwise no edge.
  if (!flat_) {
    DrawFrameControl(canvas, face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0u));
  } else if (pressed) {
    DrawEdge(canvas, face, BDR_SUNKENOUTER, BF_RECT);
  } else if (underMouse() && isEnabled()) {
    DrawEdge(canvas, face, BDR_RAISEDINNER, BF_RECT);
  }
  // The glyph centred, one pixel lower and to the right while pressed.
  const int shift = pressed ? 1 : 0;
  const QSize glyph = glyph_.ImageSize();
  // A 15-wide button with a 7-wide glyph draws it at x 4, or at x 5 while pressed.
  glyph_.Draw(canvas, (width() - glyph.width()) / 2 + shift, (height() - glyph.height()) / 2 + shift,
              isEnabled(), pressed);
  if (focusRect_) canvas.DrawFocusRect(InflateRect(Rect(0, 0, width(), height()), -2, -2));
}

TflSpinButton::TflSpinButton(QWidget* parent)
    : ControlMixin(parent),
      up_(new SpinArrowButton(true, this)),
      down_(new SpinArrowButton(false, this)),
      focused_(up_) {
  for (SpinArrowButton* button : {up_, down_}) {
    connect(button, &QAbstractButton::pressed, this, [this, button] { ButtonPressed(button); });
    connect(button, &QAbstractButton::clicked, this, [this, button] { Click(button); });
  }
  setMinimumWidth(kMinWidth);
  resize(20, 25);
}

void TflSpinButton::SetFlat(bool flat) {
  if (flat_ == flat) return;
  flat_ = flat;
  up_->SetFlat(flat);
  down_->SetFlat(flat);
}

void TflSpinButton::SetUpGlyph(const QImage& bitmap) { SetGlyphOrDefault(up_, bitmap, true); }
void TflSpinButton::SetDownGlyph(const QImage& bitmap) { SetGlyphOrDefault(down_, bitmap, false); }

void TflSpinButton::SetFocusedButton(SpinArrowButton* button) {
  // Without Tab stop or when disabled, focused_ stays as it was.
  if (!TabStop() || !isEnabled()) return;
  focused_ = button;
  // A half shows the rectangle only while the spin button itself has the focus; while FocusControl
  // holds it, neither half does.
  up_->SetFocusRect(hasFocus() && focused_ == up_);
  down_->SetFocusRect(hasFocus() && focused_ == down_);
}

// Adds DLGC_WANTARROWS to the native codes, asking for the arrow keys.
unsigned TflSpinButton::DialogCodes(unsigned native) const { return native | DLGC_WANTARROWS; }

void TflSpinButton::AdjustSize() {
  // With height 25, the up half takes rows 0 to 11, and the down half starts at 11 and is 14 high,
  // so the two share one border row.
  const int upHeight = height() / 2;
  up_->setGeometry(0, 0, width(), upHeight);
  down_->setGeometry(0, upHeight - 1, width(), height() - upHeight + 1);
}

void TflSpinButton::resizeEvent(QResizeEvent* event) {
  ControlMixin::resizeEvent(event);
  AdjustSize();
}

void TflSpinButton::ButtonPressed(SpinArrowButton* button) {
  SetFocusedButton(button);
  QWidget* control = focusControl_;
  // focusControl_ is a QPointer, so a deleted control reads as null and the spin button takes the
  // focus instead.
  if (control && ::TabStop(control) && control->isEnabled() && control->isVisible() && !control->hasFocus()) {
    control->setFocus(Qt::MouseFocusReason);
  } else if (TabStop() && !hasFocus() && isEnabled() && isVisible()) {
    setFocus(Qt::MouseFocusReason);
  }
}

void TflSpinButton::Click(SpinArrowButton* button) {
  // Reached once for each click, including held repeats and keyboard click() calls.
  const TNotifyEvent& handler = button == up_ ? OnUpClick : OnDownClick;
  if (handler) handler(this);
}

void TflSpinButton::focusInEvent(QFocusEvent* event) {
  ControlMixin::focusInEvent(event);
  focused_->SetFocusRect(true);
}

void TflSpinButton::focusOutEvent(QFocusEvent* event) {
  ControlMixin::focusOutEvent(event);
  focused_->SetFocusRect(false);
}

void TflSpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Space clicks whichever half holds the focus rectangle.
    case Qt::Key_Space: focused_->click(); break;
    case Qt::Key_Up:
      // Moves the rectangle where allowed, then clicks that half, which fires its handler through
      // Click.
      SetFocusedButton(up_);
      up_->click();
      break;
    case Qt::Key_Down:
      SetFocusedButton(down_);
      down_->click();
      break;
    default: ControlMixin::keyPressEvent(event);
  }
}
