// Leaving the program and asking for help as a user does it, by xdotool
// keys: Alt+F4 and the quit question, F1 on the focused page.
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "fixtures/driver/ProgramDriver.h"

namespace {

class QuitAndHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    startedWith_ = QFileInfo(program_.SettingsPath()).lastModified();
    // The settings written on the way out show as a later time.
    QThread::msleep(20);
    ASSERT_TRUE(program_.Start()) << "the program shows its main window";
    ASSERT_TRUE(program_.Focus());
  }

  // Alt+F4 brings the quit question: an unmodified project asks whether to
  // quit at all.
  void AskToQuit() {
    ASSERT_TRUE(program_.Keys({"alt+F4"}));
    ASSERT_TRUE(program_.WaitForWindow("UzenetAblak")) << "the question shows";
    EXPECT_EQ(program_.State()["caption"].toString(), "Exit");
    // Yes and No only: the quit question, not the save question.
    EXPECT_EQ(program_.Control("Yes")["text"].toString(), "&Yes");
    EXPECT_EQ(program_.Control("No")["text"].toString(), "&No");
    EXPECT_TRUE(program_.Control("Cancel").isEmpty());
  }

  bool SettingsWritten() const { return QFileInfo(program_.SettingsPath()).lastModified() > startedWith_; }

  ProgramDriver program_;
  QDateTime startedWith_;
};

TEST_F(QuitAndHelp, AltF4ThenEscKeepsTheProgramRunningWithItsSettingsWritten) {
  AskToQuit();
  ASSERT_TRUE(program_.Keys({"Escape"}));
  ASSERT_TRUE(program_.WaitForWindow("f_Main"));
  EXPECT_EQ(program_.WaitForExit(1000), -1) << "still running";
  EXPECT_TRUE(program_.Running());
  EXPECT_TRUE(SettingsWritten()) << "the settings are written before the question";
}

TEST_F(QuitAndHelp, AltF4ThenAltYEndsTheProgramWithItsSettingsWritten) {
  AskToQuit();
  ASSERT_TRUE(program_.Keys({"alt+y"}));
  EXPECT_EQ(program_.WaitForExit(), 0);
  EXPECT_TRUE(SettingsWritten());
}

TEST_F(QuitAndHelp, F1OpensTheHelpWindowOnTheFocusedPagesTopic) {
  ASSERT_TRUE(program_.Click("sg_Csucsok"));
  ASSERT_TRUE(program_.Keys({"F1"}));
  ASSERT_TRUE(program_.WaitForWindow("HelpWindow")) << "the help window comes forward";
  EXPECT_TRUE(program_.Control("tb_Oldal")["text"].toString().startsWith("Contents\nVertices page"))
      << program_.Control("tb_Oldal")["text"].toString().left(60).toStdString();
}

}  // namespace
