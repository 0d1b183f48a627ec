/*
 * Converts shortcut words to and from Qt key sequences and key events. The key-code part goes
 * through the virtual-key helpers, and the scShift, scCtrl and scAlt flags are mapped onto Qt's
 * modifier flags.
 */
#include "platform/ShortCuts.h"

#include "platform/KeyCodes.h"

QKeySequence ShortCutToKeySequence(TShortCut shortcut) {
  Qt::KeyboardModifiers modifiers;
  // The modifiers start empty and the key conversion may fill some in; the shortcut's own flags
  // are ORed on afterwards, so neither side overwrites the other.
  const int key = QtKeyFromVirtualKey(ShortCutKey(shortcut), &modifiers);
  if (key == Qt::Key_unknown) return {};
  if (shortcut & scShift) modifiers |= Qt::ShiftModifier;
  if (shortcut & scCtrl) modifiers |= Qt::ControlModifier;
  if (shortcut & scAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

TShortCut KeySequenceToShortCut(const QKeySequence& sequence) {
  if (sequence.isEmpty()) return 0;
  // Only the first key combination counts, so any later keys of a multi-key sequence are dropped.
  const QKeyCombination combination = sequence[0];
  return ShortCut(VirtualKeyFromQt(combination.key(), combination.keyboardModifiers()),
                  ShiftStateFromQt(combination.keyboardModifiers()));
}

QString ShortCutToText(TShortCut shortcut) {
  return ShortCutToKeySequence(shortcut).toString(QKeySequence::PortableText);
}

TShortCut ShortCutOf(const QKeyEvent& event) {
  return ShortCut(VirtualKeyOf(event), ShiftStateFromQt(event.modifiers()));
}
