#pragma once
#include <QEvent>
#include <QObject>

#include "controls/core/hooks/HookController.h"

// Hooks on the events of any Qt object (see HookRecord.h). A message's Msg
// is the event's type and its Result what the object's event() returned.
// The first hook puts one event filter on the object, the last one to go
// takes it away; while it is on, the object's events go from the filter to
// the hooks and the object's event() and stop there, so filters installed
// on the object before its first hook no longer see them. A destroyed
// object's record retires and is freed once control is back in the event
// loop.

bool RegisterHook(QObject* control, THookOrder order, THookProc hook);
bool UnregisterHook(QObject* control, THookOrder order, THookProc hook);

inline QEvent* HookedEvent(const THookMessage& message) { return static_cast<QEvent*>(message.Event); }

// The service behind the two routines, alive as long as the application.
TVcWndProcHook& HookService();
