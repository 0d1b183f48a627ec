#pragma once
#include <QApplication>

// The application object. Its event dispatch is the backstop of the command
// wrapper: an exception that escapes a handler is reported, never let
// through the event loop. A window that closes hands the keyboard back to
// the window that held it before (KeyboardHandBack.h); dialogs stay in
// view (DialogWindows.h).
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Must run before the application object exists (std::logic_error
  // after): every OpenGL context joins one share group, so the label font
  // lists work in both viewers, and asks for the compatibility profile.
  static void PrepareOpenGL();
};
