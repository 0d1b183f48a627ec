#pragma once
#include <QKeyEvent>

#include "platform/core/VirtualKeys.h"

// Qt's keys and modifiers in the key codes and shift states the controls'
// key handlers work with.

// 0 for a key that has no code. Keypad digits and operators have their own
// codes; keypad Enter is VK_RETURN.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
int VirtualKeyOf(const QKeyEvent& event);
// The Qt key of a code; keypad codes also report the keypad modifier.
// Qt::Key_unknown for a code without a key.
int QtKeyFromVirtualKey(int vk, Qt::KeyboardModifiers* keypad = nullptr);

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
