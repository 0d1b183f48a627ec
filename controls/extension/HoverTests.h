#pragma once
#include <QWidget>

// Whether the pointer is over the control (within its rectangle), wherever
// the events have last put it.
bool IsMouseOver(const QWidget* control);
// Whether one of the application's windows is the active one, so that its
// controls may show a hover look.
bool IsForegroundTask();
