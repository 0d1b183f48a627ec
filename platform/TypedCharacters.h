#pragma once
#include <QKeyEvent>
#include <QString>

// The characters a key types, as the controls' key-press handlers get
// them: its text, or for Ctrl with a letter and for keys that may come
// without text (Escape, Enter, Backspace) the control character; empty
// for keys that type nothing.
QString TypedCharacters(const QKeyEvent& event);
