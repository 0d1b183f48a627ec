/*
 * Both tests read the current cursor position or active window directly.
 */
#include "controls/extension/HoverTests.h"

#include <QApplication>
#include <QCursor>

bool IsMouseOver(const QWidget* control) { return control->rect().contains(control->mapFromGlobal(QCursor::pos())); }

bool IsForegroundTask() { return QApplication::activeWindow() != nullptr; }
