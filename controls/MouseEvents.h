#pragma once
#include <QMouseEvent>
#include <QObject>

#include <functional>

#include "platform/KeyCodes.h"

// Mouse button events of the painted controls, in the terms their handlers
// are written in.

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent = std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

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

inline TShiftState ShiftStateOf(const QMouseEvent& event) {
  return ShiftStateFromQt(event.modifiers(), event.buttons());
}
