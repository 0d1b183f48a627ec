#pragma once
#include <functional>
#include <string>

#include "platform/NotifyEvent.h"

// Every event handler runs its work through RunCommand: a SilentAbort ends
// it quietly, any other exception is shown in the default error box, and a
// busy cursor set during the command is taken back. No exception ever
// crosses the event loop.
void RunCommand(const std::function<void()>& command);

// A handler whose work runs through RunCommand.
TNotifyEvent Handler(std::function<void()> work);

// Shows an exception's text the way the application's default error report
// does. Tests replace it to record instead of showing a modal box.
using ErrorReporter = std::function<void(const std::string& message)>;
void SetErrorReporter(ErrorReporter reporter);
void ReportError(const std::string& message);
