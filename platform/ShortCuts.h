#pragma once
#include <QKeyEvent>
#include <QKeySequence>
#include <QString>

#include "platform/core/VirtualKeys.h"

// Shortcut words (key code plus scShift, scCtrl, scAlt) against Qt's key
// sequences, for menus, actions and the controls' click keys.

// An empty sequence for 0 or a key code without a Qt key.
QKeySequence ShortCutToKeySequence(TShortCut shortcut);
// The first key of the sequence; 0 when it has no key code.
TShortCut KeySequenceToShortCut(const QKeySequence& sequence);
// The text menus show beside an item, such as "Ctrl+Alt+W" or "Alt+Down".
QString ShortCutToText(TShortCut shortcut);
TShortCut ShortCutOf(const QKeyEvent& event);
