/*
 * Runs the scene demo as a child process and checks its --screenshot mode. A successful run must
 * write a 640x480 PNG with the square's colour at the centre and the background at the corners. A
 * path that cannot be written must give exit code 1 and a message.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct DemoRun {
  int exitCode = -1;
  QString errors;
};

DemoRun RunDemo(const QStringList& arguments) {
  QProcess demo;
  demo.start(SCENE_DEMO, arguments);
  DemoRun run;
  // A two-minute timeout or a crash leaves exitCode at -1, which fails each test's exit check.
  if (!demo.waitForFinished(120000) || demo.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = demo.exitCode();
  run.errors = QString::fromLocal8Bit(demo.readAllStandardError());
  return run;
}

TEST(SceneDemo, AScreenshotShowsTheSquareInTheMiddleOnTheBackground) {
  QTemporaryDir folder;
  const QString file = folder.filePath("frame.png");
  const DemoRun run = RunDemo({"--screenshot", file});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

  const QImage picture(file, "PNG");
  ASSERT_EQ(picture.size(), QSize(640, 480));
  // The centre pixel lies on the square; the green 128 comes from kSquareColor's 128/255.
  EXPECT_EQ(picture.pixelColor(320, 240), QColor(255, 128, 0));
  // The background 0x00503020 is read from its low byte up as red, green and blue: 0x20, 0x30,
  // 0x50.
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(0x20, 0x30, 0x50));
  EXPECT_EQ(picture.pixelColor(639, 479), QColor(0x20, 0x30, 0x50));
}

TEST(SceneDemo, AScreenshotThatCannotBeWrittenEndsInAnError) {
  const DemoRun run = RunDemo({"--screenshot", "/nonexistent-folder/frame.png"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains("Cannot write /nonexistent-folder/frame.png")) << run.errors.toStdString();
}

}  // namespace
