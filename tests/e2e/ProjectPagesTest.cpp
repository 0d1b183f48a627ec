// The project pages as a user meets them in the real program: a project
// opened from the command line, its solid renamed from the solid list, a
// layer switched off and on by its Visible box, a named constant's value
// typed while the view follows it. What the user sees is read from the
// screen and from the program's test state file.
#include <QFile>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "files/project/ProjectFile.h"
#include "fixtures/driver/ProgramDriver.h"
#include "tests/e2e/UserSteps.h"

namespace {

constexpr double kFileVersion = 2.1;

tCsucs Vertex(float x, float y) {
  tCsucs v;
  v.X = x;
  v.Y = y;
  v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
  v.ElojelX = v.ElojelY = v.ElojelZ = '+';
  v.Folia = 1;
  v.NZ = 1;
  return v;
}

// One solid "Cube": a red square of side 4 in the plane z = 0 facing the
// camera on layer 1 "Walls", its right-hand vertices' X bound to the
// constant K = 2; vertices, labels and axes not shown, one white light.
std::string Project() {
  tAlakzat solid;
  solid.Nev = "Cube";
  solid.Lathato = 1;
  solid.LapokMutat = 1;
  solid.CsucsMeretAlak = 6;
  solid.ElVastagsagAlak = 2;
  solid.Foliak = {{1, "Walls"}};
  solid.Csucsok = {Vertex(-2, -2), Vertex(2, -2), Vertex(2, 2), Vertex(-2, 2)};
  for (int right : {1, 2}) solid.Csucsok[static_cast<std::size_t>(right)].KonstansX = 0;
  tLap face;
  face.Csucsok = {1, 2, 3, 4};
  face.Szin = 0x000000FF;
  face.Konvex = 1;
  face.Elojel = '+';
  face.Folia = 1;
  face.NZ = 1;
  solid.Lapok = {face};

  SceneBlock scene;
  scene.Feny1 = {1, 0, 0, 10, 1, {1, 1, 1, 1}};
  scene.KameraFeny1 = scene.KameraFeny1Ismet = 1;
  scene.KornyezetiFeny = {0.4f, 0.4f, 0.4f};
  scene.KameraPoz = {0, 0, 10};
  scene.Perspektiv = 1;
  scene.KonstansBetuk = {'K'};
  scene.KonstansErtekek = {2};
  return EncodeProject(std::span<const tAlakzat>(&solid, 1), 0, scene, kFileVersion);
}

// How many pixels of the view show the red face, however it is lit (the
// splash that may still cover the view at start is not red).
bool Red(const QColor& c) { return c.red() > 60 && c.red() > 2 * c.green() && c.red() > 2 * c.blue(); }

int DrawnPixels(const QImage& screen, const QRect& view) {
  int drawn = 0;
  for (int y = view.top() + 2; y <= view.bottom() - 2; ++y)
    for (int x = view.left() + 2; x <= view.right() - 2; ++x) drawn += Red(screen.pixelColor(x, y));
  return drawn;
}

// How wide the red shows in the view: the face, or its outline while a
// constant it uses is being changed.
int RedWidth(const QImage& screen, const QRect& view) {
  int left = view.right(), right = view.left() - 1;
  for (int y = view.top() + 2; y <= view.bottom() - 2; ++y) {
    for (int x = view.left() + 2; x <= view.right() - 2; ++x) {
      if (!Red(screen.pixelColor(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return right - left + 1;
}

class ProjectPages : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString path = program_.Path("cube.vxr");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string bytes = Project();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    ASSERT_TRUE(program_.Start({path})) << "the program shows its main window";
    // The first frame puts the project's camera back, the second draws
    // through it.
    ASSERT_TRUE(program_.WaitForState([](const QJsonObject& state) {
      return !state["solids"].toArray().isEmpty() && state["frames"].toInt() >= 2;
    })) << "the project named on the command line opens and is drawn";
    ASSERT_EQ(program_.Solids(), QStringList{"Cube"});
    view_ = ProgramDriver::RectOf(program_.Control("GLViewer"));
    ASSERT_FALSE(view_.isEmpty());
  }

  // The view's drawn pixels once `done` holds for them; the last count when
  // it never does.
  int WaitForView(const std::function<bool(int)>& done, int (*measure)(const QImage&, const QRect&) = DrawnPixels) {
    int drawn = 0;
    [[maybe_unused]] const bool settled = QTest::qWaitFor(
        [&] {
          drawn = measure(ProgramDriver::Screen(), view_);
          return done(drawn);
        },
        kScreenWaitMs);
    return drawn;
  }

  // Shows a page by its tab and waits until its table shows its first cells.
  bool ShowPage(const QString& page, const QString& firstCell) {
    return program_.Click(page + ".tab") && program_.WaitForState([&](const QJsonObject&) {
      return program_.Control(firstCell)["visible"].toBool();
    });
  }

  ProgramDriver program_;
  QRect view_;
};

TEST_F(ProjectPages, EnterOnASolidRenamesItThroughTheInputBox) {
  const QRect list = ProgramDriver::RectOf(program_.Control("clb_AlakzatLista"));
  ASSERT_TRUE(program_.ClickAt({list.left() + 40, list.top() + 8})) << "the first solid's name";
  ASSERT_TRUE(program_.Keys({"Return"}));
  ASSERT_TRUE(program_.WaitForWindow("InputDialog")) << "the rename box opens";
  EXPECT_EQ(program_.State()["caption"].toString(), "Rename Solid");
  EXPECT_EQ(program_.Control("Value")["text"].toString(), "Cube");
  ASSERT_TRUE(program_.Keys({"ctrl+a"}));
  ASSERT_TRUE(program_.Type("Pyramid"));
  ASSERT_TRUE(program_.Keys({"Return"}));
  EXPECT_TRUE(program_.WaitForState([](const QJsonObject& state) {
    return state["window"] == "f_Main" && state["solids"].toArray() == QJsonArray{"Pyramid"} &&
           state["caption"].toString().contains("(Modified)");
  })) << "the solid carries the new name and the project is marked modified";
}

TEST_F(ProjectPages, UntickingALayersVisibleBoxRemovesItsFacesFromTheViewAndTickingRestoresThem) {
  const int shown = WaitForView([](int drawn) { return drawn > 200; });
  ASSERT_GT(shown, 200) << "the view draws the project's solids";
  ProgramDriver::Screen().save("vexor3d-layer-shown.png");

  ASSERT_TRUE(ShowPage("ts_Foliak", "sg_Foliak.1.0")) << "the Layers page shows the layer";
  ASSERT_TRUE(program_.Click("sg_Foliak.1.0")) << "its Visible box";
  const int hidden = WaitForView([shown](int drawn) { return drawn < shown / 10; });
  ProgramDriver::Screen().save("vexor3d-layer-hidden.png");
  EXPECT_LT(hidden, shown / 10) << "the face on the layer is gone";
  EXPECT_TRUE(program_.WaitForState([](const QJsonObject& state) {
    return state["caption"].toString().contains("(Modified)");
  })) << "the project is marked modified";

  ASSERT_TRUE(program_.Click("sg_Foliak.1.0"));
  const int again = WaitForView([shown](int drawn) { return drawn > shown * 9 / 10; });
  EXPECT_GT(again, shown * 9 / 10) << "the face is back";
}

TEST_F(ProjectPages, TypingAConstantsValueMovesItsBoundVerticesBeforeEnter) {
  const int shown = WaitForView([](int drawn) { return drawn > 200; });
  ASSERT_GT(shown, 200) << "the view draws the project's solids";

  ASSERT_TRUE(ShowPage("ts_Konstansok", "sg_Konstansok.1.0")) << "the Constants page shows K";
  ASSERT_TRUE(program_.Click("sg_Konstansok.1.0"));
  ASSERT_TRUE(program_.Keys({"Return"}));
  ASSERT_TRUE(program_.WaitForState([this](const QJsonObject&) {
    return program_.Control("fe_KonstansErtek")["enabled"].toBool();
  })) << "the value opens for a change";
  EXPECT_EQ(program_.Control("cb_Konstans")["text"].toString(), "K");
  // The faces using K show as outlines meanwhile, as wide as the square.
  const int width = WaitForView([](int w) { return w > 20; }, RedWidth);
  ASSERT_GT(width, 20) << "the outline of the face using K";
  ASSERT_TRUE(program_.Keys({"ctrl+a"}));
  ASSERT_TRUE(program_.Type("0"));
  // The right-hand edge moves to x = 0 before any Enter: half the square.
  const int moved = WaitForView([width](int w) { return w < width * 7 / 10; }, RedWidth);
  ProgramDriver::Screen().save("vexor3d-constant-typed.png");
  EXPECT_LT(moved, width * 7 / 10);
  EXPECT_GT(moved, width * 3 / 10);
  ASSERT_TRUE(program_.Keys({"Escape"}));
  const int back = WaitForView([shown](int drawn) { return drawn > shown * 9 / 10; });
  EXPECT_GT(back, shown * 9 / 10) << "Esc puts the value back";
}

}  // namespace
