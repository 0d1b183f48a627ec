/*
 * Runs command work so that an exception ends in an error report rather than escaping. ReportError
 * adds a full stop and passes the text to the installed reporter; with no reporter set, it shows a
 * critical box owned by DialogOwner. RunCommand puts back the screen cursor it found before the
 * work ran.
 */
#include "platform/CommandWrapper.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <utility>

#include "platform/DialogWindows.h"
#include "platform/ScreenCursor.h"
#include "platform/core/SilentAbort.h"

namespace {

ErrorReporter& Reporter() {
  // A function-local static is built on first use and stays empty until SetErrorReporter fills it.
  static ErrorReporter reporter;
  return reporter;
}

// The default report ends its text with a full stop, like the platform's.
std::string WithFullStop(std::string message) {
  // "Disk full" becomes "Disk full."; an empty message stays empty.
  if (!message.empty() && message.back() != '.') message += '.';
  return message;
}

}  // namespace

void SetErrorReporter(ErrorReporter reporter) { Reporter() = std::move(reporter); }

void ReportError(const std::string& message) {
  const std::string text = WithFullStop(message);
  if (Reporter()) {
    Reporter()(text);
    return;
  }
  QMessageBox::critical(DialogOwner(), QApplication::applicationName(),
                        QString::fromStdString(text));
}

void RunCommand(const std::function<void()>& command) {
  const TCursor before = ScreenCursor();
  try {
    command();
  } catch (const SilentAbort&) {
  } catch (const std::exception& e) {
    SetScreenCursor(before);
    ReportError(e.what());
  } catch (...) {
    SetScreenCursor(before);
    ReportError("Unknown error");
  }
  SetScreenCursor(before);
}

TNotifyEvent Handler(std::function<void()> work) {
  // The work is moved into the handler, and the sending object is ignored.
  return [work = std::move(work)](QObject*) { RunCommand(work); };
}
