#pragma once
#include <QString>

#include <functional>

// The application's hint: the text that describes what the pointer or the
// highlighted menu item is over, for the status bar to show.
QString ApplicationHint();
// Tells the handler when the text changes.
void SetApplicationHint(const QString& hint);

using ApplicationHintHandler = std::function<void(const QString& hint)>;
void SetApplicationHintHandler(ApplicationHintHandler handler);
