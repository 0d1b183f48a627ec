/*
 * Judges from the focus event's reason, and on leaving from the widget that now holds the focus,
 * whether focus moved between controls of one window.
 */
#include "controls/flat/FocusMoves.h"

#include <QApplication>

bool EntersWithinWindow(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

bool LeavesWithinWindow(const QWidget& self, const QFocusEvent& event) {
  const QWidget* next = QApplication::focusWidget();
  return EntersWithinWindow(event) && next && next != &self && next->window() == self.window();
}
