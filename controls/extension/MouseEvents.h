#pragma once
#include <QObject>

#include <functional>

#include "platform/MouseButtons.h"

// Mouse button events of the painted controls, in the terms their handlers
// are written in.

using TMouseEvent = std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
