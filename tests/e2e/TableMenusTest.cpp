// The table menus and the Tools menu as a new user meets them: a face's
// colour chosen from its row's right-click menu through the colour picker,
// and two cubes merged into one solid, both read from the screen and from
// the program's test state file.
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/core/buttons/ColorPanelLayout.h"
#include "tests/e2e/UserSteps.h"

namespace {

// Channel indices handed to CountDominant to say which of red, green or blue must lead in a
// counted pixel.
constexpr int kRed = 0, kGreen = 1, kBlue = 2;
constexpr int kGreenCell = 27;  // 0x00FF00 in the picker's palette
constexpr int kEnoughPixels = 400;  // well above the axes' lines

class TableMenus : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program_.Start()) << "the program shows its main window"; }

  // The viewer's rectangle shrunk by 2 pixels on each side, so a 400x300 viewer is counted as
  // 396x296.
  QRect View() const { return ProgramDriver::RectOf(program_.Control("GLViewer")).adjusted(2, 2, -2, -2); }

  ProgramDriver program_;
};

TEST_F(TableMenus, ModifyFaceColorFromTheFaceRowsMenuRecoloursTheFaceOnTheScreen) {
  // A blue cube about the origin; its face 2 is the top one, z = 1.
  const QString file = program_.Path("cube.vxr");
  ASSERT_TRUE(WriteProject(file, {DrawableCube("Cube", -1, -1, -1, 2, 0x00FF0000)}));
  ASSERT_TRUE(InsertSolidsFromProject(program_, file, 1));
  const QImage before = ScreenWhen(program_, [&](const QImage& s) { return CountDominant(s, View(), kBlue) > kEnoughPixels; });
  EXPECT_GT(CountDominant(before, View(), kBlue), kEnoughPixels) << "the blue cube is drawn";
  // With the green count under the threshold here, a green count over it after the recolouring can
  // only come from the changed face.
  EXPECT_LT(CountDominant(before, View(), kGreen), kEnoughPixels) << "the Y axis only";

  ASSERT_TRUE(ClickWhenShown(program_, "ts_Lapok.tab"));
  // Seven rows: the cube's six faces and the new row below them.
  ASSERT_TRUE(program_.WaitForState([&](const QJsonObject&) { return RowCount(program_, "sg_Lapok") == 7; }));
  // Row index 1 is the table's second row, face 2, the top face.
  const QRect row = RowRect(program_, "sg_Lapok", 1);
  ASSERT_FALSE(row.isEmpty());
  const QPoint inRow(row.left() + 12, row.center().y());
  // The left click selects face 2's row first, so the right click (button 3) opens the menu on
  // that face.
  ASSERT_TRUE(program_.ClickAt(inRow));
  ASSERT_TRUE(program_.ClickAt(inRow, 3));
  // The label item being visible shows that the face menu is open.
  ASSERT_TRUE(program_.WaitForState([&](const QJsonObject&) { return program_.Control("mi_LapCimkeModositas")["visible"].toBool(); }))
      << "the face menu drops down";
  // Edit Label, Delete Label, Modify Colors, into its sub-menu.
  ASSERT_TRUE(program_.Keys({"Down", "Down", "Down", "Right"}));
  ASSERT_TRUE(ClickWhenShown(program_, "mi_LapSzinModositas"));

  ASSERT_TRUE(program_.WaitForWindow("f_GetColor")) << "the colour picker";
  const QRect panel = ProgramDriver::RectOf(program_.Control("ocp_Color"));
  const TVcOfficeColorPanelProperties look;
  // The cell's rectangle is laid out from the panel's default properties, relative to the panel's
  // top-left corner, so `look` must match what the picker uses.
  const TRect cell = LayOutColorPanel(look).Colors[kGreenCell];
  // The cell's centre is the mean of its edges: Left 20 and Right 36 give x = 28.
  ASSERT_TRUE(program_.ClickAt(panel.topLeft() + QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2)));
  ASSERT_TRUE(program_.Click("b_Ok"));
  ASSERT_TRUE(program_.WaitForWindow("f_Main"));

  const QImage after = ScreenWhen(program_, [&](const QImage& s) { return CountDominant(s, View(), kGreen) > kEnoughPixels; });
  after.save("vexor3d-face-colour.png");
  EXPECT_GT(CountDominant(after, View(), kGreen), kEnoughPixels) << "the top face turned green";
  EXPECT_GT(CountDominant(after, View(), kBlue), kEnoughPixels) << "the other faces stay blue";
  EXPECT_TRUE(program_.State()["caption"].toString().endsWith(" - (Modified)"));
}

TEST_F(TableMenus, MergeSolidsOnTwoCubesLeavesOneSolidListedAndDrawn) {
  const QString file = program_.Path("cubes.vxr");
  // Blue spans x from -1 to 0 and Red from 0 to 1, so the two cubes share the square at x = 0.
  ASSERT_TRUE(WriteProject(file, {DrawableCube("Blue", -1, -0.5f, -0.5f, 1, 0x00FF0000),
                                  DrawableCube("Red", 0, -0.5f, -0.5f, 1, 0x000000FF)}));
  ASSERT_TRUE(InsertSolidsFromProject(program_, file, 2));
  EXPECT_EQ(program_.Solids(), QStringList({"Blue", "Red"}));

  ASSERT_TRUE(ChooseMenuItem(program_, "alt+t", "mi_Osszefesules"));
  ASSERT_TRUE(program_.WaitForState([&](const QJsonObject&) { return program_.Solids().size() == 1; }));
  // The merged solid keeps the first solid's name.
  EXPECT_EQ(program_.Solids(), QStringList({"Blue"}));
  // The 16 corners lose the 4 on the shared square, which leaves 12.
  EXPECT_EQ(RowCount(program_, "sg_Csucsok"), 13) << "12 vertices and the new row: the shared corners matched";

  // Each cube's faces keep their own colour after the merge, so both colours must still be drawn.
  const QImage screen = ScreenWhen(program_, [&](const QImage& s) {
    return CountDominant(s, View(), kBlue) > kEnoughPixels && CountDominant(s, View(), kRed) > kEnoughPixels;
  });
  screen.save("vexor3d-merged.png");
  EXPECT_GT(CountDominant(screen, View(), kBlue), kEnoughPixels) << "the first cube's faces are drawn";
  EXPECT_GT(CountDominant(screen, View(), kRed), kEnoughPixels) << "the second cube's faces came along";
}

}  // namespace
