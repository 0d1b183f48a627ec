#pragma once
#include <QMainWindow>

class GLView;

// The main window.
class Tf_Main : public QMainWindow {
 public:
  explicit Tf_Main(QWidget* parent = nullptr);

  GLView* GLViewer() const { return glViewer_; }

 private:
  GLView* glViewer_;
};
