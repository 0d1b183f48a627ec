// A dialog minimised through the window manager (openbox, which minimises
// the main window with it) on the real program: both come back at once and
// the dialog still answers its keys. Without that, a desktop with no task
// bar showed an empty screen with the program blocked behind its dialog.
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "tests/e2e/UserSteps.h"
#include "tests/e2e/XConnection.h"

namespace {

// Import is a dialog of its own loop; Options waits in the program's modal
// wait, which a minimise once ended while the box stayed, so that after
// the box was closed nothing took input again.
TEST(MinimisedDialog, EachKindComesBackOverTheMainWindowAndAnswersEsc) {
  ProgramDriver program;
  ASSERT_TRUE(program.StartWindowManager());
  ASSERT_TRUE(program.Start()) << "the program shows its main window";
  XConnection x;
  ASSERT_TRUE(x.Connected());
  ASSERT_TRUE(program.Focus());
  // The window manager gives the keyboard to the window it frames.
  const XConnection::WindowId main = x.Focused();

  const struct {
    const char* dialog;
    std::function<bool()> open;
  } cases[] = {
      {"f_Import", [&] { return program.Keys({"ctrl+alt+e"}); }},  // File > Import > Vexor Text
      {"f_Beallitas", [&] { return ChooseMenuItem(program, "alt+t", "mi_Beallitasok"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    ASSERT_TRUE(c.open() && program.WaitForWindow(c.dialog));
    const XConnection::WindowId dialog = x.Focused();
    ASSERT_NE(dialog, main);
    x.WatchUnmapping(dialog);
    ASSERT_EQ(ProgramDriver::Xdotool({"windowminimize", QString::number(dialog)}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return x.WasUnmapped(dialog) && x.Viewable(dialog); }, 20000))
        << "the window manager minimised the dialog and it came back";
    EXPECT_TRUE(x.Viewable(main)) << "the main window is on the screen";
    EXPECT_TRUE(QTest::qWaitFor([&] { return x.Focused() == dialog; }, 20000)) << "the dialog holds the keyboard";

    ASSERT_TRUE(program.Keys({"Escape"}));
    EXPECT_TRUE(program.WaitForState([](const QJsonObject& state) {
      return state["window"] == "f_Main" && state["active"].toBool();
    })) << "Esc closes the dialog and the main window takes input again";
    EXPECT_TRUE(x.Viewable(main));
  }
}

}  // namespace
