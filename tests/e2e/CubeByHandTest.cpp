// A unit cube built as a new user builds it in the solid the program starts
// with: its eight vertices typed into the vertex editors, its six faces
// ticked in the Faces page's vertex list, kept by File > Save Solid. The
// file equals, byte for byte, the one the editing core writes for the same
// cube.
#include <QFile>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

#include "files/project/SolidFiles.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/FaceEditing.h"
#include "model/editing/VertexEntry.h"
#include "tests/e2e/ProgramDriver.h"
#include "tests/support/FakeHost.h"

namespace {

constexpr int kCorners[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
const std::vector<std::vector<std::int32_t>> kFaces = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                                       {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};

// The same cube through the core's own add routines, written by the core:
// the solid of `saved` (its name and settings) emptied of its elements,
// which the core adds again.
QByteArray CoreBuiltCube(const std::string& saved, const std::string& path) {
  ProjectState state;
  FakeHost host;
  host.Project = &state;
  UjAlakzatFelvetel(state, host, "");
  AlakzatFajlBetoltes(state, host, saved);
  tAlakzat& solid = state.Akt();
  if (solid.Csucsok.size() != 8) return {};
  solid.Csucsok.clear();
  solid.Elek.clear();
  solid.Lapok.clear();
  for (const auto& corner : kCorners) {
    host.SetText("fe_UjCsucsX", std::to_string(corner[0]));
    host.SetText("fe_UjCsucsY", std::to_string(corner[1]));
    host.SetText("fe_UjCsucsZ", std::to_string(corner[2]));
    host.SetColor("cb_CsucsSzin", solid.AlapCsucsSzin);
    host.SetValue("se_CsucsFolia", solid.AlapFolia);
    state.CsucsFelvetel = true;
    if (!UjCsucsBeolvasas(state, host)) return {};
    UjCsucsFelvetele(state, host);
  }
  for (const auto& face : kFaces) {
    host.SetColor("cb_LapSzin", solid.AlapLapSzin);
    host.SetValue("se_LapFolia", solid.AlapFolia);
    state.LapFelvetel = true;
    state.UjLapCsucsok = face;
    UjLapFelvetele(state, host);
  }
  AlakzatFajlMentes(state, path);
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CubeByHand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.Start()) << "the program shows its main window";
    // Tall enough for the eight vertices of the check-lists.
    ASSERT_TRUE(program_.Resize(1200, 980));
    ASSERT_TRUE(program_.Focus());
  }

  bool Shows(const QString& control) {
    return program_.WaitForState([&](const QJsonObject&) { return program_.Control(control)["visible"].toBool(); });
  }
  bool Caption(const QString& caption) {
    return Seen(program_.WaitForState([&](const QJsonObject& state) { return state["caption"] == caption; }));
  }
  bool Count(const char* kind, int count) {
    return Seen(program_.WaitForState(
        [&](const QJsonObject& state) { return state["current"].toObject()[kind].toInt() == count; }));
  }
  // A wait that failed leaves what the screen showed.
  bool Seen(bool found) {
    if (!found) {
      ProgramDriver::Screen().save("cube-by-hand-failure.png");
      ADD_FAILURE() << "the screen is in cube-by-hand-failure.png; window "
                    << program_.State()["window"].toString().toStdString();
    }
    return found;
  }
  bool Choose(const QString& item) {
    return program_.Focus() && program_.Keys({"alt+f"}) && Shows(item) && program_.Click(item);
  }
  // The page brought to the front by its tab: its table takes the focus on
  // the new row.
  bool ShowPage(const QString& page) { return Shows(page + ".tab") && program_.Click(page + ".tab"); }

  ProgramDriver program_;
};

TEST_F(CubeByHand, EightVerticesAndSixFacesByKeysAndClicksSaveAsTheCoreWritesThem) {
  // The program starts with a solid to build in.
  ASSERT_TRUE(Seen(program_.WaitForState([&](const QJsonObject&) { return program_.Solids() == QStringList{"Solid #1."}; })));

  ASSERT_TRUE(ShowPage("ts_Elek"));
  ASSERT_TRUE(ShowPage("ts_Csucsok"));
  int added = 0;
  for (const auto& corner : kCorners) {
    ASSERT_TRUE(program_.Keys({"Return"}));
    for (int axis = 0; axis < 3; ++axis) {
      ASSERT_TRUE(program_.Keys({"ctrl+a"}));
      ASSERT_TRUE(program_.Type(QString::number(corner[axis])));
      ASSERT_TRUE(program_.Keys({"Return"}));
    }
    ASSERT_TRUE(Count("vertices", ++added));
  }

  ASSERT_TRUE(ShowPage("ts_Lapok"));
  added = 0;
  for (const auto& face : kFaces) {
    ASSERT_TRUE(program_.Keys({"Return"}));
    for (std::int32_t v : face) {
      const QString item = "clb_LapCsucsok." + QString::number(v - 1);
      ASSERT_TRUE(Seen(program_.WaitForState(
          [&](const QJsonObject&) { return program_.Control(item)["enabled"].toBool(); })));
      // A click on the item's check box.
      const QRect box = ProgramDriver::RectOf(program_.Control(item));
      ASSERT_TRUE(program_.ClickAt({box.left() + 8, box.center().y()}));
      ASSERT_TRUE(Seen(program_.WaitForState(
          [&](const QJsonObject&) { return program_.Control(item)["checked"].toBool(); })));
    }
    ASSERT_TRUE(program_.Keys({"Return"}));
    ASSERT_TRUE(Count("faces", ++added));
  }

  const QString saved = program_.Path("cube.vxa");
  ASSERT_TRUE(Choose("mi_AlakzatMentes"));
  ASSERT_TRUE(Caption("Save Solid"));
  ASSERT_TRUE(program_.Type(saved));
  // The file name's completion list may still be up and take the first
  // Enter, as it would from a user, who presses Enter again.
  bool written = false;
  for (int enter = 0; enter < 3 && !written; ++enter) {
    ASSERT_TRUE(program_.Keys({"Return"}));
    written = QTest::qWaitFor([&] { return QFile::exists(saved); }, 4000);
  }
  ASSERT_TRUE(written);
  ProgramDriver::Screen().save("cube-by-hand.png");

  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray byHand = file.readAll();
  const QByteArray byCore = CoreBuiltCube(saved.toStdString(), program_.Path("core-cube.vxa").toStdString());
  ASSERT_FALSE(byCore.isEmpty());
  EXPECT_EQ(byHand.size(), byCore.size());
  EXPECT_TRUE(byHand == byCore) << "the saved cube differs from the core's";
}

}  // namespace
