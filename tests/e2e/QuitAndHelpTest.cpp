// Leaving the program and asking for help as a user does it, by xdotool
// keys: Alt+F4 and the quit question, F1 on the focused page and in dialogs.
#include <QFileInfo>
#include <QJsonObject>
#include <QRect>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "fixtures/driver/ProgramDriver.h"
#include "tests/e2e/UserSteps.h"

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

// Clicks a control until it holds the focus: the window manager may still
// move a new dialog after the state listed its controls.
bool FocusByClick(ProgramDriver& program, const QString& control) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (!program.Click(control)) return false;
    if (program.WaitForState([&](const QJsonObject& state) { return state["focus"] == control; }, 2000)) return true;
  }
  return false;
}

QRect WindowRect(const ProgramDriver& program) {
  return ProgramDriver::RectOf(program.State()["windowRect"].toObject());
}

// Brings the dialog the help window stands over back to the keyboard, as a
// click on it does, and answers it with Esc.
bool ActivateDialogAndEscape(ProgramDriver& program, const char* dialog, const QString& caption) {
  const QStringList activate = {"search", "--onlyvisible", "--pid", QString::number(program.ProcessId()), "--name",
                                "^" + QRegularExpression::escape(caption) + "$", "windowactivate"};
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (ProgramDriver::Xdotool(activate) == 0 && program.WaitForWindow(dialog, 2000)) {
      return program.Keys({"Escape"}) &&
             program.WaitForState([&](const QJsonObject& state) { return state["window"] != dialog; });
    }
    QThread::msleep(200);  // the window manager may not list the dialog yet
  }
  return false;
}

// F1 in a modal dialog under a window manager: the help window comes in
// front of the dialog and takes the keyboard (it opened behind the main
// window once), on the page of the dialog, not of what shares its number.
TEST(HelpInDialogs, F1BringsTheDialogsPageInFront) {
  const struct {
    const char* menu;
    const char* item;
    const char* window;
    const char* focus;  // the control clicked before F1; none: where the dialog puts the focus
    const char* page;
  } cases[] = {
      {"alt+t", "mi_Beallitasok", "f_Beallitas", "se_CsucsMeret", "Contents\nOptions: Display"},
      {"alt+f", "mi_AlakzatMegnyitas", "QFileDialog", nullptr, "Contents\nThe Open Solid dialog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    ProgramDriver program;
    ASSERT_TRUE(program.StartWindowManager());
    ASSERT_TRUE(program.Start()) << "the program shows its main window";
    ASSERT_TRUE(ChooseMenuItem(program, c.menu, c.item));
    ASSERT_TRUE(program.WaitForWindow(c.window));
    const QString caption = program.State()["caption"].toString();
    if (c.focus) {
      ASSERT_TRUE(FocusByClick(program, c.focus));
    }
    ASSERT_TRUE(program.Keys({"F1"}));
    ASSERT_TRUE(program.WaitForWindow("HelpWindow")) << "the help window is in front and active";
    EXPECT_TRUE(program.Control("tb_Oldal")["text"].toString().startsWith(c.page))
        << program.Control("tb_Oldal")["text"].toString().left(60).toStdString();
    const QRect placed = WindowRect(program);

    // The dialog answered, the help stays where it was: F1 in the main
    // window finds it there, not placed afresh.
    ASSERT_TRUE(ActivateDialogAndEscape(program, c.window, caption));
    ASSERT_TRUE(program.Focus());
    ASSERT_TRUE(program.Keys({"F1"}));
    ASSERT_TRUE(program.WaitForWindow("HelpWindow")) << "the help outlived the dialog";
    EXPECT_EQ(WindowRect(program).topLeft(), placed.topLeft());
  }
}

}  // namespace
