#pragma once
#include <QMouseEvent>

#include "platform/KeyCodes.h"

// Qt's mouse buttons in the terms the controls' mouse handlers are written
// in.

enum TMouseButton { mbLeft, mbRight, mbMiddle };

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
