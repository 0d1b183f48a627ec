#pragma once
#include <QObject>

#include <functional>

// An event that tells its handler only who sent it: a click, a change, an
// action's OnExecute.
using TNotifyEvent = std::function<void(QObject* sender)>;
