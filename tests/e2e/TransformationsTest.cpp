// Tools > Transformations as a new user meets it: a translation along X by
// 2 entered with Enter, the keyboard and the extent edit, added and executed
// as a new solid; the copy listed, moved and drawn beside the cube, the
// project marked modified and the dialog's column widths in the settings.
#include <QFile>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/e2e/UserSteps.h"

namespace {

constexpr int kBlue = 2;
constexpr int kEnoughPixels = 300;

TEST(Transformations, TranslateAlongXByTwoExecutedAsANewSolid) {
  ProgramDriver program;
  ASSERT_TRUE(program.Start());
  const QString file = program.Path("cube.vxr");
  ASSERT_TRUE(WriteProject(file, {DrawableCube("Cube", -1, -1, -1, 2, 0x00FF0000, 0x00400000, 0x00400000)}));
  ASSERT_TRUE(InsertSolidsFromProject(program, file, 1));
  const QRect view = ProgramDriver::RectOf(program.Control("GLViewer")).adjusted(2, 2, -2, -2);
  const QImage before =
      ScreenWhen(program, [&](const QImage& s) { return CountDominant(s, view, kBlue) > kEnoughPixels; });

  ASSERT_TRUE(program.Focus());
  ASSERT_TRUE(OpenByKeys(program, "ctrl+t", "f_Transzformacio"));
  EXPECT_EQ(RowCells(program, "sg_Transzformaciok", 0).value(1), "?");
  // Enter on the "?" row starts a new step.
  const QRect entry = RowRect(program, "sg_Transzformaciok", 0);
  ASSERT_TRUE(program.ClickAt({entry.left() + 40, entry.center().y()}));
  ASSERT_TRUE(program.Keys({"Return"}));
  ASSERT_TRUE(program.Click("ts_Eltolas.tab"));
  // "... along X Axis" picked from the drop-down by the keyboard, once the
  // list is down: keys sent before would reach the dialog, a click after
  // the list went down would only close it.
  const auto dropped = [&](bool down) {
    return program.WaitForState(
        [&](const QJsonObject&) { return program.Control("cb_EltolasParam")["dropped"].toBool() == down; });
  };
  ASSERT_TRUE(program.Click("cb_EltolasParam"));
  ASSERT_TRUE(dropped(true));
  ASSERT_TRUE(program.Keys({"Down", "Up", "Return"}));
  ASSERT_TRUE(dropped(false));
  ASSERT_TRUE(TypeInto(program, "se_EltolasMerteke", "2"));
  ASSERT_TRUE(program.Click("b_Felvetel"));
  ASSERT_TRUE(program.WaitForState([&](const QJsonObject&) { return RowCount(program, "sg_Transzformaciok") >= 2; }))
      << "the step added above the \"?\" row";
  ASSERT_TRUE(program.Click("b_OK")) << "Execute, fixing mode 0: a new solid";
  ASSERT_TRUE(program.WaitForState([&](const QJsonObject&) { return program.Solids().size() == 2; }));
  ASSERT_TRUE(program.Click("b_Bezaras"));
  ASSERT_TRUE(program.WaitForWindow("f_Main"));
  EXPECT_EQ(program.Solids(), QStringList({"Cube", "Transformated Cube"}));
  EXPECT_TRUE(program.State()["caption"].toString().endsWith(" - (Modified)"));

  // Its column widths went to the settings file when it closed.
  QFile settings(program.SettingsPath());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray text = settings.readAll();
  EXPECT_TRUE(text.contains("Racsok\\Transzformaciok]"));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(text.contains("\"Transzformaciok[" + QByteArray::number(i) + "]\"")) << i;

  // The dialog reports its controls when it opens: opened again, its source
  // combo lists the new solid.
  ASSERT_TRUE(OpenByKeys(program, "ctrl+t", "f_Transzformacio"));
  EXPECT_EQ(ComboItems(program, "cb_Alakzatok"), QStringList({"1. Cube", "2. Transformated Cube"}));
  ASSERT_TRUE(program.Click("b_Bezaras"));
  ASSERT_TRUE(program.WaitForWindow("f_Main"));

  const QImage after = ScreenWhen(program, [&](const QImage& s) {
    return CountDominant(s, view, kBlue) > CountDominant(before, view, kBlue) * 5 / 4;
  });
  after.save("vexor3d-transformed.png");
  EXPECT_GT(CountDominant(after, view, kBlue), CountDominant(before, view, kBlue) * 5 / 4)
      << "the copy is drawn beside the cube";

  // The copy, made current by Next Solid, shows every X moved by 2.
  ASSERT_TRUE(program.Click("tb_Kovetkezo"));
  ASSERT_TRUE(program.WaitForState([&](const QJsonObject&) {
    return RowCount(program, "sg_Csucsok") == 9 && RowCells(program, "sg_Csucsok", 0).value(1).toDouble() == 1;
  })) << "the vertex table shows the copy";
  for (int row = 0; row < 8; ++row) {
    const double x = RowCells(program, "sg_Csucsok", row).value(1).toDouble();
    const double cubeX = (row == 0 || row == 3 || row == 4 || row == 7) ? -1 : 1;
    EXPECT_DOUBLE_EQ(x, cubeX + 2) << "vertex " << row + 1;
  }
}

}  // namespace
