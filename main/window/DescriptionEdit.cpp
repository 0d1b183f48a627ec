/*
 * Sends every paste path (the keyboard shortcut, the middle click and drops) through
 * insertFromMimeData, which inserts only non-empty plain text and then calls OnPaste.
 */
#include "main/window/DescriptionEdit.h"

#include <QGuiApplication>

DescriptionEdit::DescriptionEdit(QWidget* parent) : QTextEdit(parent) { setAcceptRichText(false); }

bool DescriptionEdit::canInsertFromMimeData(const QMimeData* source) const {
  // Null sources, sources without text and read-only editors are refused, which refuses drops as
  // well.
  return source && source->hasText() && !isReadOnly();
}

void DescriptionEdit::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  const QString text = source->text();
  // Empty text neither changes the document nor fires OnPaste.
  if (text.isEmpty()) return;
  textCursor().insertText(text);
  ensureCursorVisible();
  if (OnPaste) OnPaste();
}

void DescriptionEdit::PasteFrom(QClipboard::Mode mode) { insertFromMimeData(QGuiApplication::clipboard()->mimeData(mode)); }

// Ctrl+V and Shift+Insert.
void DescriptionEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteFrom(QClipboard::Clipboard);
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

// The middle button pastes the X11 selection where it is released.
void DescriptionEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    // Swallowed, so the paste happens only in the release handler below.
    event->accept();
    return;
  }
  QTextEdit::mousePressEvent(event);
}

void DescriptionEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton) {
    QTextEdit::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  if (isReadOnly() || !QGuiApplication::clipboard()->supportsSelection()) return;
  // The cursor moves to the release point first, so the selection lands where the button was let
  // go.
  setTextCursor(cursorForPosition(event->position().toPoint()));
  PasteFrom(QClipboard::Selection);
}
