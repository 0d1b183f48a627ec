// A seeded monkey at the keyboard and mouse of the real program (the build
// under test, in CI the sanitizer build) for about two minutes: it must not
// crash, write to its error output (a sanitizer's report, a Qt warning) or
// stop answering for 10 s of its own (time a busy machine kept it from
// running does not count). When it quits itself (Alt+F4 or File > Exit
// answered Yes) it is started again on the settings it wrote, and the
// monkey goes on. Everything it reads and writes stays in the test's
// throw-away home: the file dialogs are answered with names inside it.
// VEXOR_MONKEY_SEED and VEXOR_MONKEY_SECONDS change the seed and the time,
// for longer runs by hand.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <set>
#include <signal.h>
#include <sys/syscall.h>
#include <tuple>
#include <unistd.h>

#include "fixtures/driver/ProgramDriver.h"
#include "tests/e2e/MonkeyEvents.h"
#include "tests/e2e/XConnection.h"

namespace {

constexpr std::uint32_t kSeed = 20240917;
constexpr int kSeconds = 120;
constexpr int kAnswerMs = 10000;
constexpr int kStartMs = 60000;
// Events sent before the monkey waits for the program's answer, as a quick
// typist's: the program takes them in one go, as it does a user's.
constexpr int kBurst = 4;
constexpr std::size_t kEventsShown = 50;

// How long the main thread of process `pid` (its id is the process's) has
// waited for a processor while ready to run, in ms; 0 where the system does
// not tell.
qint64 WaitedForProcessorMs(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = file.readAll().split(' ');
  return fields.size() < 2 ? 0 : fields[1].toLongLong() / 1000000;
}

int FromEnvironment(const char* name, int otherwise) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : otherwise;
}

// The accelerator letters the state shows ("&File" gives f): the main
// window's menus and whatever the active window holds.
QString Accelerators(const QJsonObject& state) {
  QString letters;
  for (const QJsonValue& control : state["controls"].toArray()) {
    if (!control["visible"].toBool() || !control["enabled"].toBool()) continue;
    const QString text = control["text"].toString();
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2)) {
      const QChar letter = text[at + 1].toLower();
      if (letter >= 'a' && letter <= 'z' && !letters.contains(letter)) letters += letter;
    }
  }
  return letters;
}

// Qt's file dialog and the folder browser reach every folder: the monkey
// gives them only names inside the home (or Esc).
bool FileDialog(const QJsonObject& state) {
  return state["window"] == "QFileDialog" || state["caption"] == "Select Folder";
}

std::set<XConnection::WindowId> IdsOf(const std::vector<XConnection::Shown>& windows, bool withPopups) {
  std::set<XConnection::WindowId> ids;
  for (const XConnection::Shown& window : windows)
    if (withPopups || !window.popup) ids.insert(window.id);
  return ids;
}

class Monkey {
 public:
  explicit Monkey(std::uint32_t seed) : seed_(seed), events_(seed) {
    program_.WriteErrorOutputTo(program_.Path("stderr.txt"));
    QDir().mkpath(program_.Path("files"));
  }

  // Plays for `seconds`; what went wrong, empty when nothing did.
  std::string Play(int seconds) {
    if (!x_.Connected()) return "no connection to the X server";
    clock_.start();
    if (!Start()) return Failure("the program showed no window");
    while (clock_.elapsed() < seconds * 1000LL) {
      if (!program_.Running()) {
        if (std::string failure = Ended(); !failure.empty()) return failure;
        continue;
      }
      Look();
      for (int sent = 0; sent < kBurst; ++sent)
        if (Send() || IdsOf(Shown(), true) != IdsOf(shown_, true)) break;
      if (!Answers()) {
        Abort();
        return Failure("the program stopped answering for 10 s (aborted: its error output tells where it was)");
      }
      if (ErrorOutputGrew()) return Failure("the program wrote to its error output");
    }
    if (!program_.Running()) return Ended();
    return ErrorOutputGrew() ? Failure("the program wrote to its error output") : std::string();
  }

  int Events() const { return count_; }
  int Restarts() const { return restarts_; }
  qint64 SlowestAnswerMs() const { return slowestAnswerMs_; }

 private:
  // Starts the program and finds its main window: once it reports its
  // state, the largest it shows.
  bool Start() {
    Log("start the program");
    // A Qt warning ends the program, and the address sanitizer prints where
    // it came from.
    const std::map<QString, QString> environment{
        {"QT_FATAL_WARNINGS", "1"}, {"ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":handle_abort=1"}};
    if (!program_.Launch({}, environment) ||
        !program_.WaitForState([](const QJsonObject&) { return true; }, kStartMs))
      return false;
    mainWindow_ = 0;
    int largest = 0;
    for (const XConnection::Shown& window : Shown()) {
      const int area = window.rect.width() * window.rect.height();
      if (!window.popup && area > largest) std::tie(mainWindow_, largest) = std::tuple(window.id, area);
    }
    return mainWindow_ != 0;
  }

  // The program ended: by its own Exit it starts again, else it failed.
  std::string Ended() {
    const int code = program_.WaitForExit(0);
    if (program_.Crashed()) return Failure("the program crashed");
    if (code != 0) return Failure("the program ended with exit code " + std::to_string(code));
    if (ErrorOutputGrew()) return Failure("the program wrote to its error output");
    Log("the program quit by itself");
    ++restarts_;
    return Start() ? std::string() : Failure("the program, started again, showed no window");
  }

  // The program's windows that take clicks, the front one last, each as
  // much as the screen shows of it.
  std::vector<XConnection::Shown> Shown() {
    std::vector<XConnection::Shown> shown;
    for (XConnection::Shown window : x_.WindowsOf(program_.ProcessId())) {
      window.rect &= x_.Screen();
      if (!window.tooltip && !window.rect.isEmpty()) shown.push_back(window);
    }
    return shown;
  }

  // What the program shows now: its windows, the keyboard's owner and,
  // once windows came or went, the state file telling of them (a window
  // that opened or closed, a file dialog answered, rewrites it).
  void Look() {
    const std::vector<XConnection::Shown> before = shown_;
    shown_ = Shown();
    KeepKeyboardFocus();
    const QJsonObject told = program_.State();
    const bool rewritten = IdsOf(shown_, false) != IdsOf(before, false) || FileDialog(told);
    if (!rewritten && IdsOf(shown_, true) == IdsOf(before, true)) return;
    program_.WaitForState([&](const QJsonObject& state) { return !rewritten || state != told; }, rewritten ? 1000 : 0);
  }

  // With no window manager, a window that goes leaves the keyboard to no
  // one: it goes to the window in front, as a window manager gives it.
  void KeepKeyboardFocus() {
    const XConnection::WindowId focused = x_.Focused();
    for (const XConnection::Shown& window : shown_)
      if (window.popup || window.id == focused) return;
    if (shown_.empty()) return;
    x_.Focus(shown_.back().id);
    Log("keyboard to \"" + shown_.back().title + "\"");
  }

  // Sends the next event; true when it answered a file dialog, which
  // changes what shows.
  bool Send() {
    const QJsonObject& state = program_.State();
    const bool fileDialog = FileDialog(state);
    MonkeyEvent event;
    if (fileDialog) {
      const QRect nameEdit = ProgramDriver::RectOf(program_.Control("fileNameEdit"));
      event = events_.AnswerFileDialog(nameEdit.center(), nameEdit.isEmpty() ? QStringList() : FileNames());
    } else {
      event = events_.Next(shown_, mainWindow_, Accelerators(state));
    }
    Log(event.text);
    ++count_;
    event.perform(x_);
    return fileDialog;
  }

  // Names for the file dialogs: a few new ones (the dialog adds its
  // extension) and the files written so far.
  QStringList FileNames() const {
    const QDir files(program_.Path("files"));
    QStringList names;
    for (int i = 0; i < 4; ++i) names << files.filePath("m" + QString::number(i));
    for (const QString& file : files.entryList(QDir::Files)) names << files.filePath(file);
    return names;
  }

  // Whether the program's message loop answers within 10 s: its main
  // window's, or while that closes, any window's. Time a busy machine kept
  // the program from running does not count: under the sanitizers and
  // software OpenGL a full-screen frame alone takes seconds of it.
  bool Answers() {
    QElapsedTimer waited;
    waited.start();
    const qint64 pid = program_.ProcessId();
    const qint64 waitedForProcessor = WaitedForProcessorMs(pid);
    const auto ownTime = [&] { return waited.elapsed() - (WaitedForProcessorMs(pid) - waitedForProcessor); };
    const auto inTime = [&] { return ownTime() < kAnswerMs; };
    XConnection::WindowId pinged = mainWindow_;
    while (inTime()) {
      if (pinged != 0) {
        switch (x_.Ping(pinged, inTime)) {
          case XConnection::Answer::Replied:
            slowestAnswerMs_ = std::max(slowestAnswerMs_, ownTime());
            return true;
          case XConnection::Answer::Silent:
            return false;
          case XConnection::Answer::Gone:
            break;
        }
      }
      // Closing down, maybe: QProcess learns of the end only here.
      if (program_.WaitForExit(50) != -1) return true;
      const std::vector<XConnection::Shown> shown = x_.WindowsOf(program_.ProcessId());
      pinged = shown.empty() ? 0 : shown.front().id;
    }
    return !program_.Running();
  }

  // Whether the program wrote to its error output since it started first.
  bool ErrorOutputGrew() {
    QFile file(program_.Path("stderr.txt"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    file.seek(errorOutputRead_);
    errorOutput_ += QString::fromUtf8(file.readAll());
    errorOutputRead_ = file.pos();
    return !errorOutput_.isEmpty();
  }

  // Aborts the program that stopped answering in its main thread (whose
  // id is the process's): the address sanitizer prints where it was.
  void Abort() {
    const auto pid = static_cast<pid_t>(program_.ProcessId());
    syscall(SYS_tgkill, pid, pid, SIGABRT);
    program_.WaitForExit(kAnswerMs);
  }

  void Log(const QString& text) {
    log_.push_back(QStringLiteral("%1 s  %2").arg(clock_.elapsed() / 1000.0, 8, 'f', 3).arg(text));
    if (log_.size() > kEventsShown) log_.pop_front();
  }

  std::string Failure(const std::string& what) {
    ErrorOutputGrew();
    std::string text = what + "\nseed " + std::to_string(seed_) + " (VEXOR_MONKEY_SEED), after " +
                       std::to_string(clock_.elapsed() / 1000) + " s, " + std::to_string(count_) + " events, " +
                       std::to_string(restarts_) + " restarts; the last events:\n";
    for (const QString& line : log_) text += "  " + line.toStdString() + "\n";
    if (!errorOutput_.isEmpty()) text += "the program's error output:\n" + errorOutput_.left(20000).toStdString();
    return text;
  }

  const std::uint32_t seed_;
  MonkeyEvents events_;
  ProgramDriver program_;
  XConnection x_;
  QElapsedTimer clock_;
  XConnection::WindowId mainWindow_ = 0;
  std::vector<XConnection::Shown> shown_;
  std::deque<QString> log_;
  int count_ = 0;
  int restarts_ = 0;
  qint64 slowestAnswerMs_ = 0;
  qint64 errorOutputRead_ = 0;
  QString errorOutput_;
};

TEST(Monkey, RandomKeysClicksAndDragsNeitherCrashNorWarnNorHang) {
  const auto seed = static_cast<std::uint32_t>(FromEnvironment("VEXOR_MONKEY_SEED", static_cast<int>(kSeed)));
  const int seconds = FromEnvironment("VEXOR_MONKEY_SECONDS", kSeconds);
  std::cout << "monkey seed " << seed << " for " << seconds << " s" << std::endl;
  Monkey monkey(seed);
  const std::string failure = monkey.Play(seconds);
  EXPECT_TRUE(failure.empty()) << failure;
  std::cout << monkey.Events() << " events, " << monkey.Restarts() << " restarts, slowest answer "
            << monkey.SlowestAnswerMs() << " ms" << std::endl;
}

}  // namespace
