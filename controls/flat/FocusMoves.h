#pragma once
#include <QFocusEvent>
#include <QWidget>

// When a control is entered and left: only when the focus moves between
// it and another control of the same window, not when another window or a
// popup takes the focus or gives it back.

bool EntersWithinWindow(const QFocusEvent& event);
// The window closing does not leave the control either: the focus must land
// on another control of the same window.
bool LeavesWithinWindow(const QWidget& self, const QFocusEvent& event);
