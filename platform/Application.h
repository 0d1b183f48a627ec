#pragma once
#include <QApplication>

// The application object. Its event dispatch is the backstop of the command
// wrapper: an exception that escapes a handler is reported, never let
// through the event loop.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Must run before the application object exists: the label font lists
  // are shared between the viewers' contexts.
  static void PrepareOpenGL();
};
