/*
 * Turns Qt events and the extension layer's notifications into one overridable Do operation each.
 * The operations keep drawState_ and call RedrawFor, which repaints only when redrawSet_ holds
 * that notification's bit and no LockRedraw is in force. Mouse and Space input share one press
 * path: DoMouseDown marks the control clicked, and the release clears the mark and calls Click.
 * clicking_ and lastPointer_ carry the held left button and the pointer's screen position between
 * the mouse handlers.
 */
#include "controls/xp/XPControl.h"

#include <QApplication>
#include <QPointer>

#include "controls/extension/HoverTests.h"
#include "controls/xp/XPButton.h"
#include "platform/DialogKeys.h"

TVcXPCustomControl::TVcXPCustomControl(QWidget* parent) : TVcExCustomControl(parent) {
  // The controls paint every pixel themselves and follow the pointer even
  // without a button held.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

bool TVcXPCustomControl::CanFocus() const { return isVisible() && isEnabled(); }

void TVcXPCustomControl::Click() {
  ClickWithModalResult(*this, modalResult_, [this] { DoClick(); });
}

void TVcXPCustomControl::DoClick() {
  if (OnClick) OnClick(this);
}

void TVcXPCustomControl::LockRedraw() { updating_ = true; }

// updating_ is a flag, not a count. One UnlockRedraw ends any number of LockRedraw calls and
// always repaints once.
void TVcXPCustomControl::UnlockRedraw() {
  updating_ = false;
  Redraw();
}

void TVcXPCustomControl::Redraw() {
  if (!updating_) update();
}

void TVcXPCustomControl::RequestRedraw() {
  if (!updating_) update();
}

void TVcXPCustomControl::RedrawFor(TXPRedrawSet notification) {
  // For example, the default set lacks rsMouseMove and rsResized, so DoMouseMove and DoResized
  // repaint nothing until SetRedrawSet adds them.
  if (redrawSet_ & notification) RequestRedraw();
}

void TVcXPCustomControl::DoBorderChanged() { RedrawFor(rsBorderChanged); }
void TVcXPCustomControl::DoEnabledChanged() { RedrawFor(rsEnabledChanged); }

void TVcXPCustomControl::DoFocusChanged() {
  if (hasFocus()) {
    drawState_ |= dsFocused;
  } else {
    // Losing focus also clears dsClicked, so a Space press cut off by a focus change neither stays
    // drawn pressed nor clicks on release.
    drawState_ &= static_cast<TXPDrawState>(~(dsFocused | dsClicked));
  }
  // A null focus widget casts to null, which clears isSibling_.
  isSibling_ = dynamic_cast<const TVcXPCustomButton*>(window()->focusWidget()) != nullptr;
  RedrawFor(rsFocusChanged);
}

void TVcXPCustomControl::DoMouseDown() {
  if (!hasFocus() && CanFocus()) setFocus(Qt::MouseFocusReason);
  drawState_ |= dsClicked;
  RedrawFor(rsMouseDown);
}

void TVcXPCustomControl::DoMouseEnter() {
  drawState_ |= dsHighlighted;
  // The qualified call goes to the layer, not to the override below, which itself calls
  // DoMouseEnter.
  TVcExCustomControl::MouseEnter(nullptr);
  RedrawFor(rsMouseEnter);
}

void TVcXPCustomControl::DoMouseLeave() {
  drawState_ &= static_cast<TXPDrawState>(~dsHighlighted);
  TVcExCustomControl::MouseLeave(nullptr);
  RedrawFor(rsMouseLeave);
}

void TVcXPCustomControl::DoMouseMove() { RedrawFor(rsMouseMove); }

void TVcXPCustomControl::DoMouseUp() {
  drawState_ &= static_cast<TXPDrawState>(~dsClicked);
  // Qt tells the control the release happens over only after this one has
  // finished with the release; it is hot at once.
  auto* other = dynamic_cast<TVcXPCustomControl*>(QApplication::widgetAt(lastPointer_));
  // The other control is entered only when it does not already count the pointer as inside, so it
  // is never entered twice.
  if (other && other != this && !other->MouseInControl()) other->DoMouseEnter();
  RedrawFor(rsMouseUp);
}

void TVcXPCustomControl::DoParentColorChanged() { RedrawFor(rsParentColorChanged); }
void TVcXPCustomControl::DoParentFontChanged() { RedrawFor(rsParentFontChanged); }
void TVcXPCustomControl::DoPosChanged() { RedrawFor(rsPosChanged); }
void TVcXPCustomControl::DoResized() { RedrawFor(rsResized); }
void TVcXPCustomControl::DoTextChanged() { RedrawFor(rsTextChanged); }

void TVcXPCustomControl::TextChanged() {
  TVcExCustomControl::TextChanged();
  DoTextChanged();
}

// The control's own font is a property of its own: a change shows at once.
void TVcXPCustomControl::FontChanged() {
  TVcExCustomControl::FontChanged();
  Redraw();
}

void TVcXPCustomControl::ParentFontChanged() {
  TVcExCustomControl::FontChanged();
  DoParentFontChanged();
}

void TVcXPCustomControl::EnabledChanged() {
  TVcExCustomControl::EnabledChanged();
  DoEnabledChanged();
}

void TVcXPCustomControl::FocusChanged(QWidget* focused) {
  TVcExCustomControl::FocusChanged(focused);
  DoFocusChanged();
}

void TVcXPCustomControl::MouseEnter(QWidget* control) {
  // A non-null control is a notice about another widget and is passed on unchanged. nullptr leads
  // to DoMouseEnter, guarded so that a repeated notice does not enter twice.
  if (control) {
    TVcExCustomControl::MouseEnter(control);
    return;
  }
  if (!MouseInControl()) DoMouseEnter();
}

void TVcXPCustomControl::MouseLeave(QWidget* control) {
  if (control) {
    TVcExCustomControl::MouseLeave(control);
    return;
  }
  if (MouseInControl()) DoMouseLeave();
}

void TVcXPCustomControl::ParentColorChanged() {
  TVcExCustomControl::ParentColorChanged();
  DoParentColorChanged();
}

void TVcXPCustomControl::SizeChanged() {
  TVcExCustomControl::SizeChanged();
  DoResized();
}

bool TVcXPCustomControl::WantDialogChar(int key, TShiftState shift, const QString& keyText) {
  // An accelerator key matching the caption clicks a focusable control when it has focus, or from
  // elsewhere with Alt held; otherwise the layer decides.
  if (IsAccelerator(static_cast<char16_t>(key), Caption()) && CanFocus() && (hasFocus() || (shift & ssAlt))) {
    Click();
    return true;
  }
  return TVcExCustomControl::WantDialogChar(key, shift, keyText);
}

bool TVcXPCustomControl::event(QEvent* e) {
  // The base handles the event first; the Do operations then follow position and
  // contents-rectangle changes only.
  const bool result = TVcExCustomControl::event(e);
  if (e->type() == QEvent::Move) DoPosChanged();
  if (e->type() == QEvent::ContentsRectChange) DoBorderChanged();
  return result;
}

void TVcXPCustomControl::changeEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
      return;
    case QEvent::FontChange:
      // A font change only refreshes the size hint; the repaint comes from FontChanged or
      // ParentFontChanged.
      updateGeometry();
      return;
    default:
      TVcExCustomControl::changeEvent(e);
      return;
  }
}

// Empty, so focus shows only through FocusChanged and DoFocusChanged.
void TVcXPCustomControl::focusInEvent(QFocusEvent*) {}
void TVcXPCustomControl::focusOutEvent(QFocusEvent*) {}

void TVcXPCustomControl::keyPressEvent(QKeyEvent* e) {
  // Only a bare Space counts; with Shift, Ctrl or Alt held, the key goes to the base.
  if (e->key() == Qt::Key_Space && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
    SetDrawState(DrawState() | dsClicked);
    DoMouseDown();
    return;
  }
  TVcExCustomControl::keyPressEvent(e);
}

void TVcXPCustomControl::keyReleaseEvent(QKeyEvent* e) {
  // Qt repeats a held key as release and press pairs; only the last release counts.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && (DrawState() & dsClicked)) {
    TXPDrawState state = DrawState() & static_cast<TXPDrawState>(~dsClicked);
    // A keyboard click made with the pointer elsewhere also drops the highlight.
    if (!IsMouseOver(this)) state &= static_cast<TXPDrawState>(~dsHighlighted);
    SetDrawState(state);
    // Redraw rather than RedrawFor, so the released look is painted before Click runs, whatever
    // the redraw set holds.
    Redraw();
    Click();
    return;
  }
  TVcExCustomControl::keyReleaseEvent(e);
}

void TVcXPCustomControl::mousePressEvent(QMouseEvent* e) {
  TVcExCustomControl::mousePressEvent(e);
  // The pointer is recorded for every button, so DoMouseUp can find the widget under it.
  lastPointer_ = e->globalPosition().toPoint();
  if (e->button() != Qt::LeftButton) return;
  clicking_ = true;
  DoMouseDown();
}

void TVcXPCustomControl::mouseReleaseEvent(QMouseEvent* e) {
  TVcExCustomControl::mouseReleaseEvent(e);
  lastPointer_ = e->globalPosition().toPoint();
  // A release with no left press recorded by this control goes no further than the base.
  if (e->button() != Qt::LeftButton || !clicking_) return;
  clicking_ = false;
  // The platform's click comes first; it may close the window or free the control.
  if (rect().contains(e->position().toPoint())) {
    const QPointer<TVcXPCustomControl> alive = this;
    Click();
    // If Click destroyed the control, DoMouseUp must not touch it.
    if (!alive) return;
  }
  DoMouseUp();
}

void TVcXPCustomControl::mouseMoveEvent(QMouseEvent* e) {
  TVcExCustomControl::mouseMoveEvent(e);
  lastPointer_ = e->globalPosition().toPoint();
  // While a button is held Qt tells no widget of the pointer crossing its
  // edge; the control follows it itself.
  if (clicking_) {
    const bool inside = rect().contains(e->position().toPoint());
    if (inside && !MouseInControl()) DoMouseEnter();
    if (!inside && MouseInControl()) DoMouseLeave();
  }
  DoMouseMove();
}
