/*
 * Places a TflSpinButton inside the edit's frame and routes its clicks to Step. With EditorEnabled
 * false, it blocks typing, drops, the middle-button paste and the context-menu entries that change
 * the text, while stepping still works. The minimum height follows the font. Each resize places
 * the button and reserves a text margin beside it. TflFlatSpinEdit is the same edit set up for
 * whole numbers.
 */
#include "controls/flat/SpinEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

#include "platform/core/SystemMetrics.h"

namespace {

constexpr int kDefaultWidth = 75;
constexpr int kButtonWidth = 15;
constexpr int kButtonHeight = 17;

// A drop, or the middle button pasting the selection.
bool ChangesText(const QEvent& event) {
  switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    // Drag enter and move are refused as well, so the drop is never offered.
    case QEvent::Drop: return true;
    case QEvent::MouseButtonRelease:
      return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    default: return false;
  }
}

}  // namespace

TflCustomFlatFloatSpinEdit::TflCustomFlatFloatSpinEdit(QWidget* parent)
    : TflCustomFlatFloatEdit(parent), button_(new TflSpinButton(this)) {
  button_->resize(kButtonWidth, kButtonHeight);
  // A click on either button moves the focus into this edit.
  button_->SetFocusControl(this);
  button_->OnUpClick = [this](QObject*) { UpClick(); };
  button_->OnDownClick = [this](QObject*) { DownClick(); };
  setMinimumHeight(MinHeight());
  resize(kDefaultWidth, std::max(height(), MinHeight()));
}

void TflCustomFlatFloatSpinEdit::SetFlat(bool flat) {
  TflCustomFlatFloatEdit::SetFlat(flat);
  button_->SetFlat(flat);
}

void TflCustomFlatFloatSpinEdit::Step(double by) {
  if (isReadOnly()) {
    QApplication::beep();
    return;
  }
  // A text that is not a number reads as MinValue first. SetValue keeps the result within the
  // limits, so with 0..100 and Increment 1, Up at 100 stays at 100.
  SetValue(Value() + by);
}

void TflCustomFlatFloatSpinEdit::UpClick() { Step(increment_); }
void TflCustomFlatFloatSpinEdit::DownClick() { Step(-increment_); }

void TflCustomFlatFloatSpinEdit::KeyDown(int& key, TShiftState shift) {
  // The arrows step even while the editor is off.
  if (key == VK_UP) UpClick();
  if (key == VK_DOWN) DownClick();
  // Key 0 leaves the base nothing to do; the arrows have already stepped above.
  if (!editorEnabled_) key = 0;
  TflCustomFlatFloatEdit::KeyDown(key, shift);
}

void TflCustomFlatFloatSpinEdit::KeyPress(QChar& key) {
  TflCustomFlatFloatEdit::KeyPress(key);
  // The base runs first, so Escape still restores the entry value without the editor.
  if (!editorEnabled_) key = QChar();
}

bool TflCustomFlatFloatSpinEdit::event(QEvent* event) {
  if (!editorEnabled_ && ChangesText(*event)) {
    // Ignored and reported as handled, the event never reaches the line edit, so the text stays.
    event->ignore();
    return true;
  }
  return TflCustomFlatFloatEdit::event(event);
}

void TflCustomFlatFloatSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
  // Made as for a read-only edit, the menu offers no entry that changes the
  // text.
  const bool readOnly = isReadOnly();
  setReadOnly(readOnly || !editorEnabled_);
  QMenu* menu = createStandardContextMenu();
  // Restored before the popup, so the edit keeps its real read-only state.
  setReadOnly(readOnly);
  // The menu deletes itself once closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

int TflCustomFlatFloatSpinEdit::MinHeight() const {
  const int own = QFontMetrics(font()).height();
  const int system = QFontMetrics(QApplication::font()).height();
  // Own height 16, application font 13 and a border of 1 give 16 + 3 + 4 + 2 = 25.
  return own + std::min(system, own) / 4 + 4 * GetSystemMetrics(SM_CYBORDER) + 2;
}

void TflCustomFlatFloatSpinEdit::resizeEvent(QResizeEvent* event) {
  TflCustomFlatFloatEdit::resizeEvent(event);
  // Inside the frame, one pixel off its right and bottom edges.
  const int buttonWidth = button_->width();
  // The button spans the height less 5; at height 25 it is 20 high, at y kFrameWidth.
  button_->setGeometry(width() - kFrameWidth - buttonWidth - 1, kFrameWidth, buttonWidth, height() - 5);
  // The right margin keeps the text from running under the button.
  setTextMargins(0, 0, buttonWidth + 2, 0);
}

void TflCustomFlatFloatSpinEdit::changeEvent(QEvent* event) {
  TflCustomFlatFloatEdit::changeEvent(event);
  // A new font changes MinHeight, so the minimum is set again.
  if (event->type() == QEvent::FontChange) setMinimumHeight(MinHeight());
}

TflFlatSpinEdit::TflFlatSpinEdit(QWidget* parent) : TflCustomFlatFloatSpinEdit(parent) {
  SetAlignment(taLeftJustify);
  // SetDecimals(0) also reformats the current text as a whole number.
  SetDecimals(0);
}

std::int32_t TflFlatSpinEdit::AsInteger() const {
  return NumberFieldInteger(text().toStdString(), MinValue());
}

std::int32_t TflFlatSpinEdit::CheckedAsInteger() const {
  return CheckedNumberFieldInteger(text().toStdString());
}
