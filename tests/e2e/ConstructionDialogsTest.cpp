// The construction dialogs as a new user meets them, opened as their
// Insert commands open them: a cube's dual previewed with its polarity
// sphere and closed, a solid of revolution inserted, a vertex inserted on
// the line of two others; read from the screen and the test state file.
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/e2e/UserSteps.h"

namespace {

constexpr int kRed = 0;
constexpr int kEnoughPixels = 300;
// The sphere's default colour 16119285 (0xF5F5F5) as the view shows it.
const QColor kSphere(250, 250, 250);
const QColor kMagenta(255, 0, 255);

class ConstructionDialogs : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program_.Start()) << "the program shows its main window"; }

  QRect View() const { return ProgramDriver::RectOf(program_.Control("GLViewer")).adjusted(2, 2, -2, -2); }
  // A blue cube about the origin with large magenta vertices.
  void InsertCube() {
    tAlakzat cube = DrawableCube("Cube", -1, -1, -1, 2, 0x00FF0000, 0x00400000, 0x00FF00FF);
    cube.CsucsMeretAlak = 8;
    const QString file = program_.Path("cube.vxr");
    ASSERT_TRUE(WriteProject(file, {cube}));
    ASSERT_TRUE(InsertSolidsFromProject(program_, file, 1));
  }

  ProgramDriver program_;
};

TEST_F(ConstructionDialogs, DualPreviewShowsTheSphereAndTheDualUntilClose) {
  // The cube's edges only, so that what lies inside it shows.
  tAlakzat cube = DrawableCube("Cube", -1, -1, -1, 2, 0x00FF0000, 0x00400000, 0x00400000);
  cube.LapokMutat = 0;
  const QString file = program_.Path("cube.vxr");
  ASSERT_TRUE(WriteProject(file, {cube}));
  ASSERT_TRUE(InsertSolidsFromProject(program_, file, 1));
  ASSERT_TRUE(OpenByKeys(program_, "ctrl+d", "f_Dualis")) << "Insert Dual of Solid opens its dialog";
  // A sphere of radius 0.5 puts the dual (its corners at 0.25) inside it.
  ASSERT_TRUE(TypeInto(program_, "se_GombSugar", "0.5"));
  ASSERT_TRUE(program_.Click("b_Elonezet"));
  // The dialog moved off the view, as the user drags it aside.
  ASSERT_EQ(ProgramDriver::Xdotool({"search", "--name", "Insert Dual of Solid", "windowmove", "780", "0"}), 0);
  // The dual's faces take the Options face colour, red on a first run.
  QImage preview;
  [[maybe_unused]] const bool shown = QTest::qWaitFor(
      [&] {
        preview = ProgramDriver::Screen();
        return CountDominant(preview, View(), kRed) > kEnoughPixels && CountNear(preview, View(), kSphere, 8) > 30;
      },
      kScreenWaitMs);
  preview.save("vexor3d-dual-preview.png");
  EXPECT_GT(CountNear(preview, View(), kSphere, 8), 30) << "the sphere's outline";
  EXPECT_GT(CountDominant(preview, View(), kRed), kEnoughPixels) << "the dual's faces";

  // Closed by Escape: the dialog's buttons moved with it.
  ASSERT_TRUE(program_.Keys({"Escape"}));
  ASSERT_TRUE(program_.WaitForWindow("f_Main"));
  const QImage closed = ScreenWhen(program_, [&](const QImage& s) { return CountDominant(s, View(), kRed) < kEnoughPixels; });
  closed.save("vexor3d-dual-closed.png");
  EXPECT_LT(CountDominant(closed, View(), kRed), kEnoughPixels) << "the preview went with the dialog (the X axis stays)";
  EXPECT_LT(CountNear(closed, View(), kSphere, 8), 30) << "so did the sphere";
  EXPECT_EQ(program_.Solids(), QStringList({"Cube"}));
}

TEST_F(ConstructionDialogs, RevolutionSolidIsDrawnAfterInsert) {
  ASSERT_TRUE(program_.WaitForState([](const QJsonObject& state) { return state["frames"].toInt() > 0; }));
  const QImage empty = ScreenWithoutActiveWindow(program_);
  ASSERT_TRUE(ChooseMenuItem(program_, "alt+i", "mi_Forgastest"));
  ASSERT_TRUE(program_.WaitForWindow("f_Forgastest"));
  ASSERT_TRUE(program_.Click("b_Beszuras"));
  ASSERT_TRUE(program_.WaitForState([&](const QJsonObject& state) {
    return state["window"] == "f_Main" && program_.Solids().size() == 1;
  })) << "Insert builds the solid and closes the dialog";
  EXPECT_EQ(RowCount(program_, "sg_Csucsok"), 1202 + 1);
  const QImage drawn = ScreenWhen(program_, [&](const QImage& s) { return CountDominant(s, View(), kRed) > kEnoughPixels; });
  drawn.save("vexor3d-revolution.png");
  EXPECT_GT(CountDominant(drawn, View(), kRed) - CountDominant(empty, View(), kRed), kEnoughPixels)
      << "its faces in the Options face colour";
}

TEST_F(ConstructionDialogs, VertexInsertedAtRatioTwoShowsInTheTableAndAsAPoint) {
  ASSERT_NO_FATAL_FAILURE(InsertCube());
  const QImage before = ScreenWhen(program_, [&](const QImage& s) { return CountNear(s, View(), kMagenta) > 0; });
  ASSERT_TRUE(ChooseMenuItem(program_, "alt+i", "mi_KetCsucsraHarmadikCsucs"));
  ASSERT_TRUE(program_.WaitForWindow("f_KulsoCsucs"));
  ASSERT_TRUE(TypeInto(program_, "se_A", "8"));
  ASSERT_TRUE(TypeInto(program_, "se_B", "7"));
  ASSERT_TRUE(TypeInto(program_, "fe_Arany", "2"));
  ASSERT_TRUE(program_.Click("b_Beszuras"));
  ASSERT_TRUE(program_.Click("b_Bezaras"));
  // Back to the main window, as the user clicks it.
  ASSERT_TRUE(program_.Focus());
  ASSERT_TRUE(program_.WaitForWindow("f_Main"));

  // Vertex 8 (-1,1,1) and vertex 7 (1,1,1): ratio 2 reaches (3,1,1), in
  // the view beside the cube.
  ASSERT_TRUE(program_.WaitForState([&](const QJsonObject&) { return RowCount(program_, "sg_Csucsok") == 10; }));
  const QStringList row = RowCells(program_, "sg_Csucsok", 8);
  ASSERT_GE(row.size(), 4);
  EXPECT_DOUBLE_EQ(row[1].toDouble(), 3);
  EXPECT_DOUBLE_EQ(row[2].toDouble(), 1);
  EXPECT_DOUBLE_EQ(row[3].toDouble(), 1);
  const QImage after = ScreenWhen(program_, [&](const QImage& s) {
    return CountNear(s, View(), kMagenta) > CountNear(before, View(), kMagenta) + 10;
  });
  after.save("vexor3d-vertex-on-line.png");
  EXPECT_GT(CountNear(after, View(), kMagenta), CountNear(before, View(), kMagenta) + 10) << "the new point";
}

}  // namespace
