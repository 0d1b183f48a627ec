#include "main/window/MainWindow.h"

#include <QApplication>

#include "main/window/View3D.h"

Tf_Main::Tf_Main(QWidget* parent) : QMainWindow(parent), glViewer_(new GLView(this)) {
  setObjectName("f_Main");
  setWindowTitle(QApplication::applicationName());
  setCentralWidget(glViewer_);
  resize(800, 600);
}
