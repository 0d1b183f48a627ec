/*
 * A text cell editor with a small button docked at its right edge. A press on the button focuses
 * the editor and runs ButtonPressed, and a click is forwarded to OnButtonClick. The edit rectangle
 * leaves out the button's width, and FormatChanged sizes the button to the full client height.
 */
#include "gridview/editors/ButtonCellEditor.h"

TCustomButtonCellEditor::TCustomButtonCellEditor(QWidget* parent)
    : TCustomButtonCellEditor(std::make_unique<TExecuteButton>(), parent) {}

TCustomButtonCellEditor::TCustomButtonCellEditor(std::unique_ptr<TSmallButton> button, QWidget* parent)
    : TTextualEditor(parent), button_(button.release()) {
  button_->setParent(this);
  button_->setCursor(Qt::ArrowCursor);
  // Pressing the button edits: the editor takes the focus first.
  button_->OnPress = [this](TSmallButton&) {
    if (isVisible()) setFocus(Qt::MouseFocusReason);
    ButtonPressed();
  };
  button_->OnClick = [this](TSmallButton&) {
    if (OnButtonClick) OnButtonClick(*this);
  };
  // Places the button once at construction; later changes to the editor's size or format call this
  // again to keep the button in place.
  FormatChanged();
}

TRect TCustomButtonCellEditor::GetEditRect() const {
  TRect r = TTextualEditor::GetEditRect();
  r.Right -= button_->width();
  return r;
}

void TCustomButtonCellEditor::FormatChanged() {
  const TRect client = ClientRect();
  button_->setGeometry(client.Right - button_->width(), client.Top, button_->width(), client.Height());
  TTextualEditor::FormatChanged();
}

void TCustomButtonCellEditor::enterEvent(QEnterEvent* event) {
  TTextualEditor::enterEvent(event);
  // The button lights up whenever the mouse is anywhere over the editor, not only when it is over
  // the button.
  button_->SetHot(true);
}

void TCustomButtonCellEditor::leaveEvent(QEvent* event) {
  TTextualEditor::leaveEvent(event);
  button_->SetHot(false);
}
