/*
 * Implements the base of the editors with a drop-down popup. The constructor takes the popup over
 * as a window of the editor and wires its close and select events. DropDown matches the popup to
 * the editor's font and width, lets the kind fill it in through PreparePopup and shows it below
 * the client area. The list style makes the edit read-only, has the editor paint its text itself
 * and drops the popup down on any press. Escape and hiding the editor close an open popup.
 */
#include "gridview/editors/PopupEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "gridview/painting/GraphicsProvider.h"
#include "platform/QtColors.h"

TPopupEditor::TPopupEditor(std::unique_ptr<TPopupView> popup, QWidget* parent)
    : TCustomButtonCellEditor(std::make_unique<TDropDownButton>(), parent), popup_(popup.release()) {
  // Passing the popup's own window flags keeps it a separate window while Qt's parent ownership
  // deletes it with the editor.
  popup_->setParent(this, popup_->windowFlags());
  popup_->OnClose = [this](TPopupView&) { Button().SetPressed(false); };
  // Order on a pick: the popup closes, Picked sets the text, the button is released, and only then
  // does OnPopupClose run, so it sees the new text.
  popup_->OnSelect = [this](TPopupView&, const QString& text) {
    popup_->ClosePopup();
    Picked(text);
    Button().SetPressed(false);
    if (OnPopupClose) OnPopupClose(*this);
  };
}

void TPopupEditor::SetHideFocus(bool hide) {
  if (hide == hideFocus_) return;
  hideFocus_ = hide;
  update();
}

void TPopupEditor::SetStyle(TDropDownStyle style) {
  if (style == style_) return;
  style_ = style;
  UpdateReadOnly();
  FormatChanged();
  // The list style shows the arrow instead of the text cursor, since nothing can be typed.
  if (style_ == dsDropDownList) {
    setCursor(Qt::ArrowCursor);
  } else {
    unsetCursor();
  }
  update();
}

TRect TPopupEditor::GetEditRect() const {
  return style_ == dsDropDownList ? TRect{} : TCustomButtonCellEditor::GetEditRect();
}

void TPopupEditor::DropDown() {
  popup_->setFont(font());
  // Only the width is matched here; PreparePopup runs afterwards, so a kind can still set the
  // final size, as the combo box does.
  popup_->resize(width(), popup_->height());
  popup_->setWindowTitle(text());
  PreparePopup();
  const TRect client = ClientRect();
  // The popup's left edge lies one pixel left of the client area and its top at the client's
  // bottom: with a 2-pixel border that is (1, height - 2) in editor coordinates.
  const QPoint at = mapToGlobal(QPoint(client.Left - 1, client.Bottom));
  popup_->Popup(at.x(), at.y());
}

void TPopupEditor::Picked(const QString& text) { SetAsText(text); }

void TPopupEditor::ButtonPressed() { DropDown(); }

// The edit is read-only either through ReadOnly or by the list style.
void TPopupEditor::UpdateReadOnly() { setReadOnly(ReadOnly() || style_ == dsDropDownList); }

// The text area left of the button: the highlight while focused, with a
// focus frame one pixel in; the text where the edit would start it.
void TPopupEditor::PaintEditor(Canvas& canvas) {
  const TRect client = ClientRect();
  TRect area = client;
  // The text area ends where the button begins.
  area.Right -= Button().width();
  const bool focused = hasFocus();
  canvas.FillRect(area, focused ? clHighlight : Color());
  if (focused && !hideFocus_) canvas.DrawFocusRect(InflateRect(area, -1, -1));
  canvas.Font.Color = focused ? clHighlightText : ToTColor(palette().color(QPalette::Text));
  // The base edit rectangle is used because this class's GetEditRect is empty in the list style.
  TRect line = OffsetRect(TCustomButtonCellEditor::GetEditRect(), client.Left, client.Top);
  line.Right = area.Right;
  TGraphicsProvider::DrawSingleLine(canvas, line, text(), isRightToLeft(), taLeftJustify);
}

// Escape closes an open popup and goes no further: the edit stays open.
void TPopupEditor::keyPressEvent(QKeyEvent* event) {
  // Only while the popup is open; otherwise Escape goes on to the cell editor's key handling.
  if (event->key() == Qt::Key_Escape && !popup_->Closed()) {
    popup_->ClosePopup();
    event->accept();
    return;
  }
  TCustomButtonCellEditor::keyPressEvent(event);
}

void TPopupEditor::mousePressEvent(QMouseEvent* event) {
  if (style_ != dsDropDownList) {
    TCustomButtonCellEditor::mousePressEvent(event);
    return;
  }
  // Not passed to the edit, so a press neither places a caret nor starts a selection.
  setFocus(Qt::MouseFocusReason);
  Button().SetPressed(true);
  DropDown();
  event->accept();
}

void TPopupEditor::mouseMoveEvent(QMouseEvent* event) {
  // Moves are dropped in the list style, so dragging selects no text.
  if (style_ == dsDropDownList) return;
  TCustomButtonCellEditor::mouseMoveEvent(event);
}

// A popup left open would hold the mouse for an editor no longer shown.
void TPopupEditor::hideEvent(QHideEvent* event) {
  TCustomButtonCellEditor::hideEvent(event);
  if (!popup_->Closed()) popup_->ClosePopup();
}
