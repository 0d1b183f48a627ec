/*
 * Runs the program in a throw-away folder and drives it like a user. The constructor prepares a
 * settings file with the tips off, a do-nothing opener and a private runtime folder.
 * StartWindowManager can bring up openbox first. Launch, Start and Run then start the program with
 * an environment that points into that folder and names the JSON state file. WaitForState polls
 * that file and keeps the last non-empty object read, which Control, Solids and Click use to aim
 * xdotool input. The destructor kills the program and stops the window manager.
 */
#include "tests/e2e/ProgramDriver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace {

// Bounds the program's start, the window manager's readiness and OnMainWindow's retries.
constexpr int kStartTimeoutMs = 60000;

// The settings of a first run, with the tips switched off, so the program
// starts straight into its main window.
void WriteSettingsWithoutTips(const QString& path) {
  QFile golden(VEXOR3D_FIRST_RUN_SETTINGS);
  // When the first-run settings cannot be read, nothing is written, and the program starts with no
  // file at SettingsPath.
  if (!golden.open(QIODevice::ReadOnly)) return;
  QByteArray text = golden.readAll();
  // Only this exact text is replaced; any other value or spacing leaves the copy unchanged, tips
  // included.
  text.replace("\"ShowTippsAtStartup\"=dword:00000001", "\"ShowTippsAtStartup\"=dword:00000000");
  QFile out(path);
  if (out.open(QIODevice::WriteOnly)) out.write(text);
}

// A program that does nothing, put in place of the desktop's openers
// (xdg-open, the web browser): what the program hands to them opens nowhere.
void WriteNoOpOpener(const QString& folder) {
  QDir().mkpath(folder);
  QFile opener(folder + "/xdg-open");
  if (opener.open(QIODevice::WriteOnly)) opener.write("#!/bin/sh\nexit 0\n");
  // Without the execute bit the PATH lookup would skip this file and find the system's opener.
  opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

// dir_ is declared before statePath_, so the folder exists when this path is built from it.
ProgramDriver::ProgramDriver() : statePath_(dir_.filePath("state.json")) {
  WriteSettingsWithoutTips(SettingsPath());
  WriteNoOpOpener(dir_.filePath("bin"));
  // The session's runtime folder, private as the desktop makes it.
  QDir().mkpath(dir_.filePath("runtime"));
  // Owner-only permissions (0700).
  QFile::setPermissions(dir_.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

ProgramDriver::~ProgramDriver() {
  if (Running()) {
    program_.kill();
    // Waiting after the kill lets the process end before its QProcess member is destroyed.
    program_.waitForFinished();
  }
  if (windowManager_.state() != QProcess::NotRunning) {
    windowManager_.terminate();
    windowManager_.waitForFinished();
  }
}

bool ProgramDriver::StartWindowManager() {
  // Openbox runs its start-up command once it manages the screen.
  const QString ready = Path("window-manager-ready");
  windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Its settings and log in the test's home, as the program's.
  windowManager_.setProcessEnvironment(HomeEnvironment());
  // openbox touches the ready file once it manages the screen; the loop below waits for that file.
  windowManager_.start("openbox", {"--sm-disable", "--startup", "touch " + ready});
  if (!windowManager_.waitForStarted()) return false;
  const QDeadlineTimer deadline(kStartTimeoutMs);
  while (!QFile::exists(ready)) {
    // Gives up early when openbox exits instead of waiting out the full minute.
    if (deadline.hasExpired() || windowManager_.state() == QProcess::NotRunning) return false;
    QThread::msleep(20);
  }
  return true;
}

bool ProgramDriver::Start(const QStringList& arguments, const std::map<QString, QString>& environment) {
  if (!Launch(arguments, environment)) return false;
  return WaitForState([](const QJsonObject& state) { return state["window"] == "f_Main"; }, kStartTimeoutMs);
}

int ProgramDriver::Run(const QStringList& arguments, const std::map<QString, QString>& environment, int timeoutMs) {
  if (!Launch(arguments, environment)) return -1;
  return WaitForExit(timeoutMs);
}

bool ProgramDriver::Launch(const QStringList& arguments, const std::map<QString, QString>& environment) {
  // A program started again reports into the same file: what the last run
  // left there must not pass for the new run's state.
  QFile::remove(statePath_);
  // Cleared so that State, Control and Click see nothing from the previous run until a new read.
  state_ = {};
  QProcessEnvironment env = HomeEnvironment();
  env.insert("VEXOR3D_TEST_STATE", statePath_);
  env.insert("VEXOR3D_SETTINGS", SettingsPath());
  // The bin folder comes first, so its xdg-open shadows the system's one.
  env.insert("PATH", dir_.filePath("bin") + ":" + env.value("PATH"));
  env.insert("BROWSER", dir_.filePath("bin/xdg-open"));
  // The caller's entries go in last and override the defaults above, VEXOR3D_SETTINGS included.
  for (const auto& [name, value] : environment) env.insert(name, value);
  program_.setProcessEnvironment(env);
  program_.setWorkingDirectory(dir_.path());
  if (errorOutput_.isEmpty()) {
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
  } else {
    program_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // Appending keeps the error output of earlier starts in the same file.
    program_.setStandardErrorFile(errorOutput_, QIODevice::Append);
  }
  program_.start(VEXOR3D_EXECUTABLE, arguments);
  return program_.waitForStarted();
}

QProcessEnvironment ProgramDriver::HomeEnvironment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", dir_.path());
  env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
  env.insert("XDG_RUNTIME_DIR", dir_.filePath("runtime"));
  return env;
}

int ProgramDriver::WaitForExit(int timeoutMs) {
  // A program that already ended returns its exit code at once; -1 only when the wait times out.
  if (Running() && !program_.waitForFinished(timeoutMs)) return -1;
  return program_.exitCode();
}

bool ProgramDriver::WaitForState(const std::function<bool(const QJsonObject&)>& done, int timeoutMs, int pollMs) {
  const auto satisfied = [&] {
    QFile file(statePath_);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonObject read = QJsonDocument::fromJson(file.readAll()).object();
    // A half-written or invalid file parses to an empty object; the previous state_ is kept and
    // polling goes on.
    if (read.isEmpty()) return false;
    state_ = read;
    return done(state_);
  };
  const QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    if (satisfied()) return true;
    // Lets the test process's own Qt events run between reads.
    QCoreApplication::processEvents(QEventLoop::AllEvents, pollMs);
    QThread::msleep(static_cast<unsigned long>(pollMs));
  }
  // One last read after the deadline, so a state written right at expiry still counts.
  return satisfied();
}

bool ProgramDriver::WaitForWindow(const QString& objectName, int timeoutMs) {
  return WaitForState(
      [&](const QJsonObject& state) { return state["window"] == objectName && state["active"].toBool(); }, timeoutMs);
}

QJsonObject ProgramDriver::Control(const QString& name) const {
  // The first control listed with the name wins.
  for (const QJsonValue& control : state_["controls"].toArray())
    if (control["name"].toString() == name) return control.toObject();
  return {};
}

QRect ProgramDriver::RectOf(const QJsonObject& control) {
  // Missing keys read as 0, so an unlisted control gives an empty rectangle, which Click checks.
  return {control["x"].toInt(), control["y"].toInt(), control["w"].toInt(), control["h"].toInt()};
}

QStringList ProgramDriver::Solids() const {
  QStringList names;
  for (const QJsonValue& name : state_["solids"].toArray()) names << name.toString();
  return names;
}

bool ProgramDriver::OnMainWindow(const QStringList& commands) {
  // --sync makes the search wait until a visible window of this process with this caption exists;
  // the appended commands then act on what it found.
  QStringList arguments{"search", "--sync", "--onlyvisible", "--pid", QString::number(program_.processId()),
                        "--name", "Vexor 3D"};
  arguments << commands;
  // The search walks every window of the screen: one that a closing dialog
  // takes away meanwhile ends xdotool with an X error, and the walk goes
  // again. Placing or focusing the window twice does no harm.
  const QDeadlineTimer deadline(kStartTimeoutMs);
  while (Xdotool(arguments) != 0) {
    if (deadline.hasExpired() || !Running()) return false;
    QThread::msleep(50);
  }
  return true;
}

bool ProgramDriver::Focus() { return OnMainWindow({"windowfocus", "--sync"}); }

bool ProgramDriver::Resize(int width, int height) {
  return OnMainWindow({"windowmove", "--sync", "0", "0", "windowsize", "--sync", QString::number(width),
                       QString::number(height)});
}

bool ProgramDriver::Keys(const QStringList& keys) {
  QStringList arguments{"key", "--clearmodifiers", "--delay", "30"};
  arguments << keys;
  return Xdotool(arguments) == 0;
}

bool ProgramDriver::Type(const QString& text) {
  // "--" ends the options: a text may start with a minus sign.
  return Xdotool({"type", "--clearmodifiers", "--delay", "20", "--", text}) == 0;
}

bool ProgramDriver::Click(const QString& control, int button, int count) {
  const QRect rect = RectOf(Control(control));
  // Returns false without clicking when the control is absent from the last state read.
  if (rect.isEmpty()) return false;
  return ClickAt(rect.center(), button, count);
}

bool ProgramDriver::ClickAt(QPoint screenPoint, int button, int count) {
  return Xdotool({"mousemove", "--sync", QString::number(screenPoint.x()), QString::number(screenPoint.y()),
                  "click", "--repeat", QString::number(count), QString::number(button)}) == 0;
}

bool ProgramDriver::Drag(QPoint from, QPoint to, int button) {
  constexpr int kSteps = 8;
  const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
  QStringList arguments{"mousemove", "--sync"};
  arguments << at(from) << "mousedown" << QString::number(button);
  for (int step = 1; step <= kSteps; ++step)
    arguments << "mousemove" << "--sync" << at(from + (to - from) * step / kSteps);
  arguments << "mouseup" << QString::number(button);
  return Xdotool(arguments) == 0;
}

// Window id 0 grabs the whole root window, dialogs and window frames included.
QImage ProgramDriver::Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// Blocks until xdotool ends; returns its exit code, -2 when it cannot start and -1 when it
// crashes.
int ProgramDriver::Xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments); }
