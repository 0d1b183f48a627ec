#pragma once
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>

// The real `vexor3d` as a user meets it, for the end-to-end tests: started
// under the test's virtual X server with a private settings file (tips off)
// and home folder, where what would open a document or a web page outside
// does nothing, driven by xdotool keys and clicks placed from the
// program's test state file (VEXOR3D_TEST_STATE), read back from that file
// and from the screen.
class ProgramDriver {
 public:
  ProgramDriver();
  ~ProgramDriver();
  ProgramDriver(const ProgramDriver&) = delete;
  ProgramDriver& operator=(const ProgramDriver&) = delete;

  // Runs a window manager (openbox) on the test's display for as long as
  // the driver lives, so that the program is framed, maximised and closed
  // as on a desktop; true once it manages the screen. Call before Start.
  bool StartWindowManager();

  // Starts the program with the arguments and extra environment; true once
  // its main window shows.
  bool Start(const QStringList& arguments = {}, const std::map<QString, QString>& environment = {});
  // Starts the program without waiting for it; true once it runs.
  bool Launch(const QStringList& arguments = {}, const std::map<QString, QString>& environment = {});
  // Runs the program to its end, for runs that need no one at the keyboard
  // (VEXOR3D_TEST_SNAPSHOT); its exit code, -1 when it did not end in time.
  int Run(const QStringList& arguments, const std::map<QString, QString>& environment, int timeoutMs = 60000);
  // Waits for the program to end by itself; its exit code, -1 when it did not.
  int WaitForExit(int timeoutMs = 20000);
  bool Running() const { return program_.state() != QProcess::NotRunning; }
  // Whether the program that ended was killed by a signal.
  bool Crashed() const { return program_.exitStatus() == QProcess::CrashExit; }
  qint64 ProcessId() const { return program_.processId(); }
  // Where the program's error output goes from the next start on, added
  // to what the file holds; by default it shows in the test's own.
  void WriteErrorOutputTo(const QString& path) { errorOutput_ = path; }

  // A file in the test's private folder (settings, files to open and save).
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString SettingsPath() const { return Path("registry.ini"); }

  // Waits until the state file satisfies `done`, reading it every `pollMs`;
  // the last state read stays in State().
  bool WaitForState(const std::function<bool(const QJsonObject&)>& done, int timeoutMs = 20000, int pollMs = 10);
  // Waits until the named window is the active one and holds the keyboard,
  // so that keys and clicks reach it.
  bool WaitForWindow(const QString& objectName, int timeoutMs = 20000);
  const QJsonObject& State() const { return state_; }
  // A control of the last state read; empty when it is not listed.
  QJsonObject Control(const QString& name) const;
  static QRect RectOf(const QJsonObject& control);
  // The solids' names of the last state read.
  QStringList Solids() const;

  // Focuses the program's main window.
  bool Focus();
  // Sizes the program's main window, as a user drags its frame (without
  // a window manager nothing maximises it), its corner at the screen's top
  // left, so that all of it shows.
  bool Resize(int width, int height);
  // xdotool key names ("alt+f", "Return", "ctrl+s"), one after the other.
  bool Keys(const QStringList& keys);
  bool Type(const QString& text);
  // Clicks the middle of a control of the last state read (button 1 left,
  // 3 right); double clicks when `count` is 2.
  bool Click(const QString& control, int button = 1, int count = 1);
  bool ClickAt(QPoint screenPoint, int button = 1, int count = 1);
  // Presses `button` at `from`, moves to `to` in a few steps and releases.
  bool Drag(QPoint from, QPoint to, int button = 1);

  // The whole screen as it shows now.
  static QImage Screen();
  static int Xdotool(const QStringList& arguments);

 private:
  // Runs xdotool's window commands on the program's main window, found by
  // its process and caption.
  bool OnMainWindow(const QStringList& commands);
  // The environment with the test's throw-away home in place of the user's.
  QProcessEnvironment HomeEnvironment() const;

  QTemporaryDir dir_;
  QString statePath_;
  QProcess program_;
  QString errorOutput_;
  QProcess windowManager_;
  QJsonObject state_;
};
