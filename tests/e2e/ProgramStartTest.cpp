// `vexor3d` started from the command line with a file, as a user starts
// it: in snapshot runs, where the program saves its window and its state
// after the first frame and quits, answering nothing itself, and in a run
// that shows how it starts itself.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files/project/ProjectFiles.h"
#include "fixtures/driver/ProgramDriver.h"
#include "fixtures/settings/FakeMainWindowSettings.h"
#include "model/ProjectLifecycle.h"

namespace {

// The settings' background: no colour the window shows anywhere else.
constexpr TColor kBackground = 0x00804020;

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // A project of two solids saved by the program's own core, over the
    // same background as the settings', which the view shows either way.
    ProjectState state;
    OptionsDialogHost host;
    host.Project = &state;
    host.SetColor("cb_HatterSzin", kBackground);
    UjAlakzatFelvetel(state, host, "Kocka");
    UjAlakzatFelvetel(state, host, "Gula");
    ProjectMentes(state, host, program_.Path("kocka.vxr").toStdString());
    QFile text(program_.Path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a model");
  }

  // The private settings with the tips as chosen and the background above.
  void WriteSettings(bool tips) {
    QFile file(program_.SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray settings = file.readAll();
    file.close();
    settings.replace("\"HatterSzin\"=dword:20000000", "\"HatterSzin\"=dword:00804020");
    if (tips) settings.replace("\"ShowTippsAtStartup\"=dword:00000000", "\"ShowTippsAtStartup\"=dword:00000001");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
  }

  // A snapshot run with the argument; the state it saved.
  QJsonObject Snapshot(const QString& argument) {
    const QString picture = program_.Path("shot.png");
    EXPECT_EQ(program_.Run({argument}, {{"VEXOR3D_TEST_SNAPSHOT", picture}}), 0) << "it quits by itself";
    QFile state(program_.Path("shot.json"));
    if (!state.open(QIODevice::ReadOnly)) return {};
    shot_ = QImage(picture);
    return QJsonDocument::fromJson(state.readAll()).object();
  }

  // The share of the window's picture in the settings' background.
  double BackgroundShare() const {
    const QRgb background = qRgb(0x20, 0x40, 0x80);
    qsizetype count = 0;
    for (int y = 0; y < shot_.height(); ++y)
      for (int x = 0; x < shot_.width(); ++x) count += shot_.pixel(x, y) == background;
    return shot_.isNull() ? 0 : static_cast<double>(count) / (shot_.width() * shot_.height());
  }

  static QStringList Names(const QJsonObject& state) {
    QStringList names;
    for (const QJsonValue& name : state["solids"].toArray()) names << name.toString();
    return names;
  }

  ProgramDriver program_;
  QImage shot_;
};

TEST_F(ProgramStart, AProjectOnTheCommandLineOpensInTheSettingsBackground) {
  WriteSettings(false);
  const QJsonObject state = Snapshot(program_.Path("kocka.vxr"));
  EXPECT_EQ(Names(state), (QStringList{"Kocka", "Gula"}));
  EXPECT_TRUE(state["caption"].toString().contains("kocka.vxr")) << state["caption"].toString().toStdString();
  EXPECT_TRUE(state["messages"].toArray().isEmpty());
  EXPECT_EQ(state["tips"].toInt(), 0);
  EXPECT_GT(BackgroundShare(), 0.25) << "the view fills with the settings' background";
  shot_.save("vexor3d-project-snapshot.png");
}

TEST_F(ProgramStart, WithTheTipsTheFileOpensAfterThemWithoutAFirstSolid) {
  WriteSettings(true);
  const QJsonObject state = Snapshot(program_.Path("kocka.vxr"));
  EXPECT_EQ(state["tips"].toInt(), 1);
  EXPECT_EQ(Names(state), (QStringList{"Kocka", "Gula"}));
}

TEST_F(ProgramStart, ATextFileIsRefusedAndTheNewProjectStays) {
  WriteSettings(false);
  const QJsonObject state = Snapshot(program_.Path("notes.txt"));
  EXPECT_EQ(Names(state), QStringList{"Solid #1."});
  const QJsonArray messages = state["messages"].toArray();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0]["text"].toString(), "Incorrect File or Invalid File Format!");
  EXPECT_GT(BackgroundShare(), 0.25);
}

// Where the system gives large pages only on request, the program is
// started asking for them for its heap, and the start that a user sees
// opens the file named on the command line as before.
TEST_F(ProgramStart, LargeHeapPagesAreAskedForWhereTheSystemGivesThemOnRequest) {
  WriteSettings(false);
  ASSERT_TRUE(program_.Start({program_.Path("kocka.vxr")}));
  EXPECT_TRUE(program_.WaitForState([&](const QJsonObject&) {
    return program_.Solids() == QStringList{"Kocka", "Gula"};
  })) << "the file opens";
  QFile mode("/sys/kernel/mm/transparent_hugepage/enabled");
  const bool onRequest = mode.open(QIODevice::ReadOnly) && mode.readAll().contains("[madvise]");
  QFile environment(QString("/proc/%1/environ").arg(program_.ProcessId()));
  ASSERT_TRUE(environment.open(QIODevice::ReadOnly));
  // The C library may cut the variable where it parsed it: the tunable is
  // looked for in all of what the program was started with.
  EXPECT_EQ(environment.readAll().contains("glibc.malloc.hugetlb=1"), onRequest);
}

// The program a user starts runs the program proper beside it; without it
// there, it says so and fails.
TEST(ProgramLauncher, WithoutTheProgramBesideItSaysSoAndFails) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString alone = dir.filePath("vexor3d");
  ASSERT_TRUE(QFile::copy(VEXOR3D_EXECUTABLE, alone));
  QProcess launcher;
  launcher.start(alone, {"kocka.vxr"});
  ASSERT_TRUE(launcher.waitForFinished(30000));
  EXPECT_EQ(launcher.exitCode(), 127);
  EXPECT_TRUE(launcher.readAllStandardError().contains("vexor3d: cannot start " + dir.filePath("vexor3d-program").toUtf8()));
}

}  // namespace
