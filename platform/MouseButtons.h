#pragma once
#include <QMouseEvent>

#include "platform/KeyCodes.h"
#include "platform/core/MouseButtons.h"

// Qt's mouse buttons in the terms the controls' mouse handlers are written
// in.

inline TMouseButton MouseButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

// The keys and the buttons held during the event.
inline TShiftState ShiftStateOf(const QMouseEvent& event) {
  return ShiftStateFromQt(event.modifiers(), event.buttons());
}
