// The program as a new user meets it: started with no file, its window
// found on the screen, the File menu opened with Alt+F by xdotool; what the
// user sees is read from the screen and from the program's test state file.
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/QtColors.h"

namespace {

// A full minute for start-up, well above WaitForState's 20 s default, since it covers launching
// the process and showing its first window.
constexpr int kStartTimeoutMs = 60000;

class ProgramAsUser : public ::testing::Test {
 protected:
  // The state file, the settings file and HOME all point into the temporary directory, so the run
  // reads none of the settings of the user running the tests. The program's output goes to the
  // test's own channels.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    statePath_ = dir_.filePath("state.json");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEXOR3D_TEST_STATE", statePath_);
    env.insert("VEXOR3D_SETTINGS", dir_.filePath("registry.ini"));
    env.insert("HOME", dir_.path());
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(VEXOR3D_EXECUTABLE, {});
    ASSERT_TRUE(program_.waitForStarted());
    // Tests begin only once the state file names f_Main, and state_ then holds that snapshot.
    ASSERT_TRUE(WaitForState([](const QJsonObject& state) { return state["window"] == "f_Main"; }, kStartTimeoutMs))
        << "the program shows its main window";
  }

  // Kills the process and waits for it, so the program does not outlive the test.
  void TearDown() override {
    program_.kill();
    program_.waitForFinished();
  }

  // Waits until the state file satisfies `done`; the last state read stays.
  bool WaitForState(const std::function<bool(const QJsonObject&)>& done, int timeoutMs = 20000) {
    // Polls through qWaitFor, which handles events between tries. A missing, unreadable or
    // half-written file parses to an empty object and counts as not done.
    return QTest::qWaitFor(
        [&] {
          QFile file(statePath_);
          if (!file.open(QIODevice::ReadOnly)) return false;
          state_ = QJsonDocument::fromJson(file.readAll()).object();
          return !state_.isEmpty() && done(state_);
        },
        timeoutMs);
  }

  // Searches the last snapshot; an unknown name gives an empty object, and its rectangle comes out
  // as 0,0,0,0.
  QJsonObject Control(const QString& name) const {
    for (const QJsonValue& control : state_["controls"].toArray())
      if (control["name"].toString() == name) return control.toObject();
    return {};
  }

  static QRect RectOf(const QJsonObject& control) {
    return {control["x"].toInt(), control["y"].toInt(), control["w"].toInt(), control["h"].toInt()};
  }

  // Runs xdotool to completion and returns its exit code, which is negative if it could not be
  // started or crashed.
  static int Xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments); }

  QTemporaryDir dir_;
  QString statePath_;
  QProcess program_;
  QJsonObject state_;
};

TEST_F(ProgramAsUser, StartsWithABlackViewAndAltFShowsSaveProjectDisabled) {
  EXPECT_TRUE(state_["solids"].toArray().isEmpty());
  const QRect view = RectOf(Control("GLViewer"));
  const QRect status = RectOf(Control("sb_Info"));
  ASSERT_FALSE(view.isEmpty());
  ASSERT_FALSE(status.isEmpty());

  // grabWindow(0) captures the whole screen, and the control rectangles from the state file are
  // used directly as positions in this image.
  QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  screen.save("vexor3d-start.png");
  EXPECT_EQ(screen.pixelColor(view.center()), QColor(Qt::black));
  // Sampled 4 pixels in from the status bar's left edge, at mid height.
  EXPECT_EQ(screen.pixelColor(status.left() + 4, status.center().y()), ToQColor(clBtnFace));

  const QString window = QString::number(program_.processId());
  // Waits for the visible window of this process named "Vexor 3D" and focuses it, waiting until it
  // has focus, so Alt+F reaches the program.
  ASSERT_EQ(Xdotool({"search", "--sync", "--onlyvisible", "--pid", window, "--name", "Vexor 3D", "windowfocus",
                     "--sync"}),
            0);
  ASSERT_EQ(Xdotool({"key", "--clearmodifiers", "alt+f"}), 0);
  ASSERT_TRUE(WaitForState([](const QJsonObject& state) {
    for (const QJsonValue& control : state["controls"].toArray())
      if (control["name"] == "mi_ProjectMentes") return control["visible"].toBool();
    return false;
  })) << "the File menu drops down";
  const QJsonObject save = Control("mi_ProjectMentes");
  EXPECT_EQ(save["text"].toString(), "Save Project");
  EXPECT_FALSE(save["enabled"].toBool());
  EXPECT_TRUE(Control("mi_UjProject")["enabled"].toBool());

  // The menu is drawn over the black view.
  const QRect item = RectOf(save);
  // The state file may report the menu as visible before it is painted, so the screen is grabbed
  // again until the item's centre is no longer black.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return screen.pixelColor(item.center()) != QColor(Qt::black);
  })) << "the menu shows on the screen";
  screen.save("vexor3d-file-menu.png");
  // The painted menu highlights in the classic highlight colour.
  const QRect first = RectOf(Control("mi_UjProject"));
  // 3 pixels in from the left of the first item, mid height.
  EXPECT_EQ(screen.pixelColor(first.left() + 3, first.center().y()), ToQColor(clHighlight));
  // One Escape closes the drop-down; the second leaves the menu bar.
  Xdotool({"key", "Escape", "Escape"});
}

// How often each colour occurs inside a rectangle of the screen.
std::map<QRgb, int> Colors(const QImage& screen, const QRect& rect) {
  // A 3-pixel margin on every side is skipped, so the rectangle's frame is not counted.
  std::map<QRgb, int> counts;
  for (int y = rect.top() + 3; y <= rect.bottom() - 3; ++y)
    for (int x = rect.left() + 3; x <= rect.right() - 3; ++x) ++counts[screen.pixel(x, y)];
  return counts;
}

TEST_F(ProgramAsUser, QtsOwnEditorsSelectInTheSameHighlightAsThePaintedControls) {
  // Text selected in a number edit, drawn by Qt itself.
  const QRect edit = RectOf(Control("se_AlakCsucsMeret"));
  ASSERT_FALSE(edit.isEmpty());
  // Clicks near the left end of the edit; Home then Shift+End select its whole text.
  ASSERT_EQ(Xdotool({"mousemove", QString::number(edit.left() + 6), QString::number(edit.center().y()), "click",
                     "1"}),
            0);
  ASSERT_EQ(Xdotool({"key", "Home", "shift+End"}), 0);
  QImage screen;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // Succeeds as soon as any pixel inside the edit shows the highlight colour.
    return Colors(screen, edit).count(ToQColor(clHighlight).rgb()) > 0;
  })) << "the selected text shows in the classic highlight";
  screen.save("vexor3d-selected-edit.png");
}

}  // namespace
