/*
 * Runs a frame's work with every exception caught, and turns the first failure of a failing run
 * into a single report delivered later.
 */
#include "scene/platform/FrameErrorReport.h"

#include <QMetaObject>
#include <QObject>
#include <exception>

#include "platform/CommandWrapper.h"
#include "platform/core/SilentAbort.h"

void TFrameErrorReport::Run(const std::function<void()>& work) {
  // A SilentAbort is swallowed without a report and leaves failing_ unchanged.
  try {
    work();
    // A success re-arms reporting, so the next failure is reported again.
    failing_ = false;
  } catch (const SilentAbort&) {
  } catch (const std::exception& e) {
    Report(e.what());
  } catch (...) {
    Report("Unknown error");
  }
}

void TFrameErrorReport::Report(const std::string& message) {
  if (failing_) return;
  failing_ = true;
  // The queued call runs from the owner's event loop after the GL handler has returned, and the
  // lambda holds its own copy of the message.
  QMetaObject::invokeMethod(&owner_, [message] { ReportError(message); }, Qt::QueuedConnection);
}
