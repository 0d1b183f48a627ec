#pragma once
#include <functional>
#include <string>

class QObject;

// Runs the work of a viewer's OpenGL handlers (initializeGL, resizeGL,
// paintGL), where no exception may escape and no message box may open. A
// failure is reported through the application's error report once control
// is back in the event loop; later failures are not reported again until
// the work succeeds once, so that a frame that keeps failing does not open
// a box for every repaint.
class TFrameErrorReport {
 public:
  // The report is delivered while `owner` lives.
  explicit TFrameErrorReport(QObject& owner) : owner_(owner) {}

  void Run(const std::function<void()>& work);

 private:
  void Report(const std::string& message);

  QObject& owner_;
  bool failing_ = false;
};
