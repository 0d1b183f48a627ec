#pragma once
#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <stdexcept>

#include "scene/platform/GLWorldViewer.h"

// Counts the frames a benchmark's shown view swaps to the screen, so that a
// figure can run until the frame after a command.
class Frames {
 public:
  explicit Frames(TGLWorldViewer& viewer) : viewer_(viewer) {
    QObject::connect(&viewer, &QOpenGLWidget::frameSwapped, &viewer, [this] { ++count_; });
  }
  int Count() const { return count_; }
  // Runs the event loop until a frame after `seen` has been shown.
  void WaitAfter(int seen) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (count_ == seen) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no frame came");
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
  }
  // Lets every pending event pass and one frame be shown.
  void Settle() {
    QCoreApplication::processEvents();
    const int seen = count_;
    viewer_.update();
    WaitAfter(seen);
    QCoreApplication::processEvents();
  }

 private:
  TGLWorldViewer& viewer_;
  int count_ = 0;
};
