// The closed test torus of a million faces as a user meets it, in one
// program started with the project on its command line: Delete Label over
// every vertex row answers, Ctrl+End on the vertex table then shows the
// last vertex's coordinates, and a face deleted by the Del key near the
// end leaves the face below in its place.
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "files/project/ProjectFiles.h"
#include "fixtures/UserProject.h"
#include "fixtures/driver/ProgramDriver.h"
#include "fixtures/model/GeneratedSolids.h"
#include "model/geometry/Normals.h"
#include "tests/e2e/UserSteps.h"

namespace {

constexpr int kFaces = 1'000'000;
// Opening a million faces under the sanitizers takes seconds, and so does
// a command over all of them on a busy machine.
constexpr int kOpenTimeoutMs = 120000;
// A command that writes a text into every vertex row and item takes a
// minute or more under the sanitizers.
constexpr int kEveryRowTimeoutMs = 300000;

// The rows a grid shows, as the state file lists them.
QJsonArray RowsOf(const QJsonObject& grid) { return grid["rows"].toArray(); }

// The texts of `row` while it is in view; empty otherwise.
QJsonArray RowInView(const QJsonObject& grid, int row) {
  const int at = row - grid["top"].toInt();
  const QJsonArray rows = RowsOf(grid);
  return at >= 0 && at < rows.size() ? rows[at].toArray() : QJsonArray{};
}

// The row's texts but its label, which shows the face's number.
QJsonArray WithoutLabel(QJsonArray row) {
  if (!row.isEmpty()) row.removeFirst();
  return row;
}

double Number(const QJsonValue& text) { return text.toString().replace(',', '.').toDouble(); }

class MillionFaces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir;
    UserProject project;
    project.Add(fixtures::BandedTorus(kFaces));
    NormalisokSzamitasa(project.State, 0);
    project.State.Current().CsucsCimkek = {"Apex"};
    project.State.Current().Csucsok[1].Cimke = 1;
    lastVertex_ = new tCsucs(project.State.Current().Csucsok.back());
    vertexRows_ = static_cast<int>(project.State.Current().Csucsok.size());
    ProjectMentes(project.State, project.Host, File());
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
    delete folder_;
    delete lastVertex_;
  }
  static std::string File() { return folder_->filePath("torus.vxr").toStdString(); }

  // One program for the suite, as opening a million faces takes long: the
  // tests run in the order that each finds what it needs where the one
  // before left it. A test that failed may have left a dialog or a menu
  // open, so the next one opens the project in a program of its own.
  void SetUp() override {
    if (program_) return;
    program_ = new ProgramDriver;
    ASSERT_TRUE(program_->Start({QString::fromStdString(File())}));
    ASSERT_TRUE(program_->WaitForState(
        [](const QJsonObject& state) { return state["solids"].toArray().size() == 1 && state["framed"].toBool(); },
        kOpenTimeoutMs))
        << "the project on the command line opens";
  }
  void TearDown() override {
    if (!HasFailure()) return;
    delete program_;
    program_ = nullptr;
  }

  // Clicks a table's first row, then presses the keys.
  bool KeysOnTable(const QString& table, const QStringList& keys) {
    const QRect grid = ProgramDriver::RectOf(program_->Control(table));
    return program_->Focus() && program_->ClickAt({grid.left() + grid.width() / 2, grid.top() + 28}) &&
           program_->Keys(keys);
  }

  static QTemporaryDir* folder_;
  static tCsucs* lastVertex_;
  static int vertexRows_;
  static ProgramDriver* program_;
};

QTemporaryDir* MillionFaces::folder_ = nullptr;
tCsucs* MillionFaces::lastVertex_ = nullptr;
int MillionFaces::vertexRows_ = 0;
ProgramDriver* MillionFaces::program_ = nullptr;

// Inverse Highlight with at most the clicked row highlighted highlights
// (nearly) every vertex row; Delete Label then takes vertex 2's label from
// its row and from the faces that name it.
TEST_F(MillionFaces, DeleteLabelOverEveryVertexRowAnswers) {
  const auto vertex2Label = [&] { return RowCells(*program_, "sg_Csucsok", 1).value(0); };
  const auto apexNamed = [&] {
    for (int row = 0; row < 40; ++row)
      if (RowCells(*program_, "sg_Lapok", row).join(' ').contains("Apex")) return true;
    return false;
  };
  ASSERT_EQ(vertex2Label(), "Apex");
  ASSERT_TRUE(apexNamed()) << "a face of the first rows names vertex 2";
  const QRect grid = ProgramDriver::RectOf(program_->Control("sg_Csucsok"));
  const QPoint firstRow(grid.left() + grid.width() / 2, grid.top() + 28);
  ASSERT_TRUE(program_->Focus() && program_->ClickAt(firstRow));
  for (const char* item : {"mi_CsucsInverzKijeloles", "mi_CsucsCimkeTorles"}) {
    ASSERT_TRUE(program_->ClickAt(firstRow, 3));
    ASSERT_TRUE(ClickWhenShown(*program_, item)) << item;
    // Until the program writes a state after the command, its file still
    // lists the menu open: the next item would be found there at once.
    ASSERT_TRUE(program_->WaitForState(
        [&](const QJsonObject&) { return !program_->Control(item)["visible"].toBool(); }, kEveryRowTimeoutMs))
        << item << " closes its menu";
  }
  ASSERT_TRUE(program_->WaitForState([&](const QJsonObject&) { return vertex2Label() == "2"; }, kEveryRowTimeoutMs))
      << "the label goes, and the window answers again";
  EXPECT_FALSE(apexNamed()) << "no face names the label any more";
  EXPECT_TRUE(program_->State()["caption"].toString().endsWith(" - (Modified)"));
}

TEST_F(MillionFaces, CtrlEndOnTheVertexTableShowsTheLastVertex) {
  const int last = vertexRows_ - 1;
  ASSERT_TRUE(KeysOnTable("sg_Csucsok", {"ctrl+End"}));
  ASSERT_TRUE(program_->WaitForState(
      [&](const QJsonObject&) { return !RowInView(program_->Control("sg_Csucsok"), last).isEmpty(); }))
      << "the last vertex's row comes into view";
  const QJsonArray row = RowInView(program_->Control("sg_Csucsok"), last);
  EXPECT_NEAR(Number(row[1]), lastVertex_->X, 1e-3);
  EXPECT_NEAR(Number(row[2]), lastVertex_->Y, 1e-3);
  EXPECT_NEAR(Number(row[3]), lastVertex_->Z, 1e-3);
  ProgramDriver::Screen().save("vexor3d-million-vertices-end.png");
}

TEST_F(MillionFaces, AFaceDeletedAtRow999990LeavesTheRowBelowInItsPlace) {
  constexpr int kRow = 999'990;
  ASSERT_TRUE(ClickWhenShown(*program_, "ts_Lapok.tab"));
  // From the new row at the end, ten rows up.
  QStringList keys{"ctrl+End"};
  for (int row = kFaces; row > kRow; --row) keys << "Up";
  ASSERT_TRUE(KeysOnTable("sg_Lapok", keys));
  ASSERT_TRUE(program_->WaitForState([&](const QJsonObject&) {
    const QJsonObject table = program_->Control("sg_Lapok");
    return table["row"].toInt() == kRow && !RowInView(table, kRow + 1).isEmpty();
  })) << "the row is current and the one below in view";
  const QJsonArray below = WithoutLabel(RowInView(program_->Control("sg_Lapok"), kRow + 1));
  ASSERT_NE(below, WithoutLabel(RowInView(program_->Control("sg_Lapok"), kRow))) << "two faces told apart";

  ASSERT_TRUE(program_->Keys({"Delete"}));
  ASSERT_TRUE(program_->WaitForWindow("UzenetAblak", kOpenTimeoutMs)) << "the deletion asks first";
  EXPECT_EQ(program_->State()["caption"].toString(), "Delete Face");
  EXPECT_EQ(program_->Control("OK")["text"].toString(), "&Yes");
  ASSERT_TRUE(ClickWhenShown(*program_, "OK"));
  ASSERT_TRUE(program_->WaitForState(
      [&](const QJsonObject& state) {
        return state["window"] == "f_Main" && program_->Control("sg_Lapok")["rowCount"].toInt() == kFaces;
      },
      kOpenTimeoutMs))
      << "a face fewer, the new row besides";
  ASSERT_TRUE(program_->WaitForState(
      [&](const QJsonObject&) { return !RowInView(program_->Control("sg_Lapok"), kRow).isEmpty(); }))
      << "the row stays in view";
  EXPECT_EQ(WithoutLabel(RowInView(program_->Control("sg_Lapok"), kRow)), below);
  EXPECT_EQ(program_->State()["current"].toObject()["faces"].toInt(), kFaces - 1);
}

}  // namespace
