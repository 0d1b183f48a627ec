// The program as a new user meets it: started with no file, its window
// found on the screen, the File menu opened with Alt+F by xdotool; what the
// user sees is read from the screen and from the program's test state file.
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

#include "fixtures/driver/ProgramDriver.h"
#include "platform/QtColors.h"
#include "tests/e2e/UserSteps.h"

namespace {

class FirstStart : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program_.Start()) << "the program shows its main window"; }
  ProgramDriver program_;
};

TEST_F(FirstStart, ABlackViewWithSolid1AndAltFShowsSaveProjectEnabled) {
  // The start-up's new project has its first solid, as the settings say.
  EXPECT_EQ(program_.Solids(), QStringList{"Solid #1."});
  const QRect view = ProgramDriver::RectOf(program_.Control("GLViewer"));
  const QRect status = ProgramDriver::RectOf(program_.Control("sb_Info"));
  ASSERT_FALSE(view.isEmpty());
  ASSERT_FALSE(status.isEmpty());

  // The splash goes once the message loop runs; the axes cross in the
  // middle of the view, so its corner shows the background.
  const QPoint background(view.left() + 8, view.top() + 8);
  const QPoint statusPoint(status.left() + 4, status.center().y());
  QImage screen;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        screen = ProgramDriver::Screen();
        return screen.pixelColor(background) == QColor(Qt::black) &&
               screen.pixelColor(statusPoint) == ToQColor(clBtnFace);
      },
      kScreenWaitMs));
  screen.save("vexor3d-start.png");
  EXPECT_EQ(screen.pixelColor(background), QColor(Qt::black));
  EXPECT_EQ(screen.pixelColor(statusPoint), ToQColor(clBtnFace));

  ASSERT_TRUE(program_.Focus());
  ASSERT_TRUE(program_.Keys({"alt+f"}));
  ASSERT_TRUE(program_.WaitForState([](const QJsonObject& state) {
    for (const QJsonValue& control : state["controls"].toArray())
      if (control["name"] == "mi_ProjectMentes") return control["visible"].toBool();
    return false;
  })) << "the File menu drops down";
  const QJsonObject save = program_.Control("mi_ProjectMentes");
  EXPECT_EQ(save["text"].toString(), "Save Project");
  EXPECT_TRUE(save["enabled"].toBool());
  EXPECT_TRUE(program_.Control("mi_UjProject")["enabled"].toBool());

  // The menu is drawn over the black view.
  const QRect item = ProgramDriver::RectOf(save);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        screen = ProgramDriver::Screen();
        return screen.pixelColor(item.center()) != QColor(Qt::black);
      },
      kScreenWaitMs))
      << "the menu shows on the screen";
  screen.save("vexor3d-file-menu.png");
  // The painted menu highlights in the classic highlight colour.
  const QRect first = ProgramDriver::RectOf(program_.Control("mi_UjProject"));
  EXPECT_EQ(screen.pixelColor(first.left() + 3, first.center().y()), ToQColor(clHighlight));
  program_.Keys({"Escape", "Escape"});
}

// How often each colour occurs inside a rectangle of the screen.
std::map<QRgb, int> Colors(const QImage& screen, const QRect& rect) {
  std::map<QRgb, int> counts;
  for (int y = rect.top() + 3; y <= rect.bottom() - 3; ++y)
    for (int x = rect.left() + 3; x <= rect.right() - 3; ++x) ++counts[screen.pixel(x, y)];
  return counts;
}

TEST_F(FirstStart, QtsOwnEditorsSelectInTheSameHighlightAsThePaintedControls) {
  // Text selected in a number edit, drawn by Qt itself.
  const QRect edit = ProgramDriver::RectOf(program_.Control("se_AlakCsucsMeret"));
  ASSERT_FALSE(edit.isEmpty());
  ASSERT_TRUE(program_.ClickAt({edit.left() + 6, edit.center().y()}));
  ASSERT_TRUE(program_.Keys({"Home", "shift+End"}));
  QImage screen;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        screen = ProgramDriver::Screen();
        return Colors(screen, edit).count(ToQColor(clHighlight).rgb()) > 0;
      },
      kScreenWaitMs))
      << "the selected text shows in the classic highlight";
  screen.save("vexor3d-selected-edit.png");
}

}  // namespace
