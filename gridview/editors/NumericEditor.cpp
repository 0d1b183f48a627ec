/*
 * Implements the number editor. KeyPress checks each typed character against the current text and
 * the selection, and takes over the Paste shortcut. PasteNumber and the context menu's Paste
 * insert clipboard text only after cleaning it. Value cleans the text, parses it and clamps it,
 * and losing the focus rewrites the text as SetValue(Value()). The option eoAllowAll switches all
 * of this off.
 */
#include "gridview/editors/NumericEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

#include "gridview/core/NumericRange.h"
#include "platform/TypedCharacters.h"
#include "platform/core/NumberText.h"

namespace {

// The cast goes through unsigned char so that a separator byte above 127 does not sign-extend into
// a large char16_t.
char16_t Separator() { return static_cast<char16_t>(static_cast<unsigned char>(DecimalSeparator())); }

}  // namespace

TNumericEditor::TNumericEditor(QWidget* parent) : TTextualEditor(parent) {
  // Dropped text would go in uncleaned.
  setAcceptDrops(false);
}

double TNumericEditor::Value() const {
  const std::u16string cleaned = CleanNumberText(text().toStdU16String(), options_, Separator());
  // Text that does not parse counts as 0 before clamping.
  const double value = TryParseNumber(QString::fromStdU16String(cleaned).toStdString()).value_or(0);
  return ClampNumber(value, min_, max_);
}

void TNumericEditor::SetValue(double value) {
  // Only an exact 0 shows NullText. Because Value returns 0 for text that is no number, such text
  // becomes NullText when the editor is left.
  if (value == 0 && !nullText_.isEmpty()) {
    SetAsText(nullText_);
    return;
  }
  // With Precision 2 and eoAllowFloat, 3.5 is written "3.50" with the locale's separator; without
  // eoAllowFloat the general format is used. TextAfter is appended either way.
  const bool fixed = precision_ > 0 && (options_ & eoAllowFloat);
  const std::string number = fixed ? FormatFixedLocal(value, precision_) : FormatGeneralLocal(value);
  SetAsText(QString::fromStdString(number) + textAfter_);
}

bool TNumericEditor::KeyPress(QKeyEvent& event) {
  if (options_ & eoAllowAll) return true;
  const std::u16string current = text().toStdU16String();
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  // A single rejected character drops the whole key press.
  for (QChar key : TypedCharacters(event)) {
    if (!AcceptsNumericKey(current, start, selectionLength(), key.unicode(), options_, Separator())) return false;
  }
  // The Paste shortcut is handled here, so the edit's own paste never inserts uncleaned text.
  if (event.matches(QKeySequence::Paste)) {
    PasteNumber();
    return false;
  }
  return true;
}

void TNumericEditor::PasteNumber() {
  if (isReadOnly()) return;
  QString rest = text();
  const int at = hasSelectedText() ? selectionStart() : cursorPosition();
  // The cleaning judges the pasted text against the text that remains once the selection goes, at
  // the place where it is inserted; insert then replaces the selection.
  rest.remove(at, selectionLength());
  const QString pasted = QApplication::clipboard()->text();
  insert(QString::fromStdU16String(
      CleanPastedNumber(pasted.toStdU16String(), rest.toStdU16String(), at, options_, Separator())));
}

// A context menu takes the focus for a while; that is not leaving.
void TNumericEditor::focusOutEvent(QFocusEvent* event) {
  // Rewrites the text in the editor's own format, clamped, every time the focus really leaves.
  if (!(options_ & eoAllowAll) && event->reason() != Qt::PopupFocusReason) SetValue(Value());
  TTextualEditor::focusOutEvent(event);
}

// The edit's own menu, its Paste cleaning what it inserts.
void TNumericEditor::contextMenuEvent(QContextMenuEvent* event) {
  // The menu is owned here and deleted once exec returns.
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (!(options_ & eoAllowAll)) {
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
      // Removes the edit's own paste connection before the cleaning one is attached.
      paste->disconnect();
      connect(paste, &QAction::triggered, this, [this] { PasteNumber(); });
    }
  }
  menu->exec(event->globalPos());
}
