// The state file for tests that drive the program from outside: written
// only when asked for, after commands, with every named control.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <climits>

#include "gridview/grid/CustomGridViewControl.h"
#include "main/window/TestStateHook.h"
#include "model/ProjectLifecycle.h"
#include "platform/Action.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// Looks a widget up by object name anywhere under the window and returns null when no child of
// that type has the name, so callers that dereference the result depend on the name existing.
template <class T = QWidget>
T* Named(const std::unique_ptr<Tf_Main>& window, const char* name) {
  return window->findChild<T*>(name);
}

// Returns the first entry in the state's "controls" array whose "name" matches. An absent name
// gives an empty object, which the tests use in two ways: isEmpty() to mean "not listed", and the
// toInt/toBool defaults that then read as zero and false.
QJsonObject ControlNamed(const QJsonObject& state, const QString& name) {
  for (const QJsonValue& control : state["controls"].toArray())
    if (control["name"].toString() == name) return control.toObject();
  return {};
}

// The environment variable is set only while BuildMainWindow runs, so the test relies on the
// window picking up the path as it is built; unsetting it straight after keeps windows built later
// in the same process from writing this file.
TEST(TestStateHook, RewritesTheFileAfterEveryCommand) {
  QTemporaryDir dir;
  const QString path = dir.filePath("state.json");
  qputenv("VEXOR3D_TEST_STATE", path.toUtf8());
  auto window = BuildMainWindow();
  qunsetenv("VEXOR3D_TEST_STATE");
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Re-reads the file on each poll. A missing file or unparseable JSON counts as not yet framed,
  // so QTRY_VERIFY2 keeps waiting until the view's first frame is recorded.
  const auto framed = [&path] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && QJsonDocument::fromJson(file.readAll())["framed"].toBool();
  };
  QTRY_VERIFY2(framed(), "the first frame of the view is told");

  // The handler adds a solid named Cube, so the file written after this command has to list it
  // under "solids".
  window->SetHandler("mi_UjAlakzat", [&] {
    UjAlakzatFelvetel(window->State(), window->GetHost(), "Cube");
  });
  // Removing the file first means its reappearance proves that triggering the command wrote it
  // again, rather than the test reading the write made at start-up.
  QFile::remove(path);
  window->Action("mi_UjAlakzat")->trigger();
  QTRY_VERIFY(QFile::exists(path));

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(state["window"].toString(), "f_Main");
  EXPECT_EQ(state["caption"].toString(), window->windowTitle());
  EXPECT_EQ(state["solids"].toArray(), QJsonArray({"Cube"}));
  EXPECT_TRUE(state["framed"].toBool()) << "stays told";

  const QJsonObject save = ControlNamed(state, "mi_ProjectMentes");
  EXPECT_EQ(save["text"].toString(), "Save Project");
  EXPECT_TRUE(save["enabled"].toBool());
  // The item is enabled but reported as not visible while its menu is closed, so "visible" follows
  // whether the control is on screen.
  EXPECT_FALSE(save["visible"].toBool()) << "its menu is closed";
  const QJsonObject axes = ControlNamed(state, "tb_Koord");
  EXPECT_TRUE(axes["checked"].toBool());
  EXPECT_TRUE(axes["visible"].toBool());
  const QJsonObject grid = ControlNamed(state, "sg_Csucsok");
  // The grid's top-left is mapped to global coordinates before comparing, so the file records
  // screen positions and not positions within the parent.
  const QPoint at = Named(window, "sg_Csucsok")->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(grid["x"].toInt(), at.x());
  EXPECT_EQ(grid["y"].toInt(), at.y());
  EXPECT_GT(grid["w"].toInt(), 0);
  // The new solid's table shows its new-entry row only.
  EXPECT_EQ(grid["top"].toInt(), 0);
  EXPECT_EQ(grid["row"].toInt(), Named<TCustomGridViewControl>(window, "sg_Csucsok")->CurrentRow());
  const QJsonArray rows = grid["rows"].toArray();
  ASSERT_EQ(rows.size(), 1);
  // Each row is an array holding one text per column; column 1 of the new-entry row holds "?".
  EXPECT_EQ(rows[0].toArray().size(), 6) << "a text per column";
  EXPECT_EQ(rows[0][1].toString(), "?");
  // The element pages' tabs in one row, Faces right of Edges.
  const QJsonObject edges = ControlNamed(state, "ts_Elek.tab");
  const QJsonObject faces = ControlNamed(state, "ts_Lapok.tab");
  // Tabs are listed as entries named after their page with ".tab" appended. Both tabs having the
  // same y and Faces having the larger x puts them side by side on one row.
  EXPECT_GT(faces["x"].toInt(), edges["x"].toInt());
  EXPECT_EQ(faces["y"].toInt(), edges["y"].toInt());
  EXPECT_GT(faces["w"].toInt(), 0);
  // Both the new-vertex edit and the view are listed, so the file includes named controls of
  // different kinds.
  EXPECT_FALSE(ControlNamed(state, "fe_UjCsucsX").isEmpty());
  EXPECT_FALSE(ControlNamed(state, "GLViewer").isEmpty());
}

TEST_F(MainWindowTest, TheStateNamesEachTabAndTheCellsInViewOfTheShownTables) {
  UjAlakzatFelvetel(window->State(), window->GetHost(), "Cube");
  // TestStateJson builds the same JSON without a file, so this test reads the state directly after
  // adding the solid.
  const QJsonObject state = QJsonDocument::fromJson(TestStateJson(*window)).object();
  const QJsonObject layersTab = ControlNamed(state, "ts_Foliak.tab");
  EXPECT_EQ(layersTab["text"].toString(), "Layers");
  EXPECT_TRUE(layersTab["visible"].toBool());
  EXPECT_FALSE(layersTab["checked"].toBool());
  // On a tab entry, "checked" marks the page currently shown; the Layers tab is visible but not
  // checked.
  EXPECT_TRUE(ControlNamed(state, "ts_Csucsok.tab")["checked"].toBool()) << "the page shown";
  // A tab lies on its page control's tab row, left of the next tab.
  const QJsonObject pages = ControlNamed(state, "pc_AlakzatAdatai");
  const QJsonObject facesTab = ControlNamed(state, "ts_Lapok.tab");
  // The Layers tab must lie within 30 pixels below the page control's top, and start no more than
  // 4 pixels left of the Faces tab's right edge.
  EXPECT_GE(layersTab["y"].toInt(), pages["y"].toInt());
  EXPECT_LT(layersTab["y"].toInt(), pages["y"].toInt() + 30);
  EXPECT_GE(layersTab["x"].toInt(), facesTab["x"].toInt() + facesTab["w"].toInt() - 4);

  // The new-entry row of the shown vertex table; the hidden layer table none.
  const QJsonObject cell = ControlNamed(state, "sg_Csucsok.1.0");
  const QJsonObject grid = ControlNamed(state, "sg_Csucsok");
  ASSERT_FALSE(cell.isEmpty());
  // The cell entry must lie strictly right of and below the grid's own origin.
  EXPECT_GT(cell["x"].toInt(), grid["x"].toInt());
  EXPECT_GT(cell["y"].toInt(), grid["y"].toInt());
  // With only one row shown, no second row's cell is listed, and the table on the hidden Layers
  // page lists no cells at all.
  EXPECT_TRUE(ControlNamed(state, "sg_Csucsok.1.1").isEmpty());
  EXPECT_TRUE(ControlNamed(state, "sg_Foliak.1.0").isEmpty());
}

// A widget placed far off-screen, its right edge past the int range, is
// told with its own size.
TEST_F(MainWindowTest, AWidgetPlacedFarOffScreenIsToldWithItsSize) {
  QWidget* bar = Named<QWidget>("tb_Navigator");
  const QSize size = bar->size();
  // The bar is moved to INT_MAX - 10, so its left edge plus any width above 10 goes past the int
  // range; the entry must still report the widget's own width and height.
  bar->move(INT_MAX - 10, 0);
  const QJsonObject state = QJsonDocument::fromJson(TestStateJson(*window)).object();
  const QJsonObject entry = ControlNamed(state, "tb_Navigator");
  EXPECT_EQ(entry["w"].toInt(), size.width());
  EXPECT_EQ(entry["h"].toInt(), size.height());
  // The bar's child buttons move with it and must still report a positive width.
  EXPECT_GT(ControlNamed(state, "tb_Kovetkezo")["w"].toInt(), 0) << "its buttons too";
}

}  // namespace
