#pragma once
#include <QChar>
#include <QObject>

#include <functional>

#include "platform/core/VirtualKeys.h"

// Key events of the controls, in the terms their handlers are written in: a
// key down or up as a virtual key code, a typed character as it stands. A
// handler may change either; a key code of 0 or a character 0 swallows it.
using TKeyEvent = std::function<void(QObject* sender, int& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(QObject* sender, QChar& key)>;
