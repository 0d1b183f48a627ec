/*
 * Works out the characters a key press types from a Qt key event, supplying control characters for
 * Ctrl+letter and for keys that arrive without text.
 */
#include "platform/TypedCharacters.h"

QString TypedCharacters(const QKeyEvent& event) {
  const int key = event.key();
  // Ctrl+A gives character 1 and Ctrl+Z gives 26; this takes precedence over the event's own text.
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return QString(QChar(key - Qt::Key_A + 1));
  if (!event.text().isEmpty()) return event.text();
  switch (key) {
    case Qt::Key_Escape: return QString(QChar(0x1B));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar('\r'));
    case Qt::Key_Backspace: return QString(QChar('\b'));
    default: return {};
  }
}
