// The main window on a desktop: the real program under a window manager
// on the test's screen (1280 x 1024, and 1920 x 1080 in a run of its own),
// its headers read whole in every table of the window and of the
// Transformations and Animations dialogs and the coordinates of the vertex
// table read whole, the editing panel's width kept by the splitter across a
// restart, and the panel's lists and tables taking the room the window
// gives them. The screenshots of each run are left in the build tree for a
// person to look at.
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/ProgramDriver.h"
#include "tests/e2e/TestProjects.h"
#include "tests/e2e/UserSteps.h"

namespace {

QSize ScreenSize() { return QGuiApplication::primaryScreen()->size(); }

QString ScreenshotPath(const QString& name) {
  QDir().mkpath(VEXOR3D_SCREENSHOT_DIR);
  const QSize screen = ScreenSize();
  return QDir(VEXOR3D_SCREENSHOT_DIR).filePath(QString("%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
}

// The screen once the program has drawn what changed: two grabs a moment
// apart alike, and (where given) most of `drawn` unlike the screen before.
QImage SettledScreen(const QRect& grid = {}, const QImage& before = {}) {
  const QRect drawn = grid.intersected(before.rect());
  const auto changed = [&](const QImage& screen) {
    int differing = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
      for (int x = drawn.left(); x <= drawn.right(); ++x)
        differing += screen.pixel(x, y) != before.pixel(x, y);
    return differing > drawn.width() * drawn.height() / 2;
  };
  QImage last = ProgramDriver::Screen();
  [[maybe_unused]] const bool settled = QTest::qWaitFor(
      [&] {
        QTest::qWait(400);
        QImage now = ProgramDriver::Screen();
        const bool done = now == last && (drawn.isEmpty() || changed(now));
        last = std::move(now);
        return done;
      },
      10000);
  return last;
}

QRect Rect(const ProgramDriver& program, const QString& control) {
  return ProgramDriver::RectOf(program.Control(control));
}

// The grids of the last state read, by name.
std::vector<QJsonObject> Grids(const ProgramDriver& program) {
  std::vector<QJsonObject> grids;
  for (const QJsonValue& control : program.State()["controls"].toArray())
    if (control.toObject().contains("columns")) grids.push_back(control.toObject());
  return grids;
}

// The font a column of the state draws its header and cells in.
QFont FontOf(const QJsonObject& column) {
  QFont font(column["fontFamily"].toString());
  font.setPixelSize(column["fontPixels"].toInt());
  font.setBold(column["fontBold"].toBool());
  return font;
}

// Each header caption, measured in its column's font, fits in the room
// its column leaves it right of where the caption starts.
void ExpectHeadersWhole(const QJsonObject& grid) {
  for (const QJsonValue& column : grid["columns"].toArray()) {
    const QString header = column["header"].toString();
    EXPECT_LE(QFontMetrics(FontOf(column.toObject())).horizontalAdvance(header),
              column["width"].toInt() - column["captionLeft"].toInt())
        << grid["name"].toString().toStdString() << " \"" << header.toStdString() << "\"";
  }
}

// The texts of the grid's first rows, measured in their columns' fonts,
// fit in their columns less the cell's insets and grid line.
void ExpectCellsWhole(const QJsonObject& grid) {
  constexpr int kCellTextMargin = 5;
  const QJsonArray columns = grid["columns"].toArray();
  for (const QJsonValue& row : grid["firstRows"].toArray()) {
    const QJsonArray cells = row["cells"].toArray();
    for (qsizetype c = 0; c < std::min(cells.size(), columns.size()); ++c) {
      const QJsonObject column = columns[c].toObject();
      const QString text = cells[c].toString();
      EXPECT_LE(QFontMetrics(FontOf(column)).horizontalAdvance(text), column["width"].toInt() - kCellTextMargin)
          << grid["name"].toString().toStdString() << " \"" << text.toStdString() << "\"";
    }
  }
}

// The headers of every grid the last state lists; how many there were.
int ExpectHeadersWholeInEveryGrid(const ProgramDriver& program) {
  const std::vector<QJsonObject> grids = Grids(program);
  for (const QJsonObject& grid : grids) ExpectHeadersWhole(grid);
  return static_cast<int>(grids.size());
}

// The widths of a grid's columns added up.
int ColumnsWidth(const QJsonObject& grid) {
  int sum = 0;
  for (const QJsonValue& column : grid["columns"].toArray()) sum += column["width"].toInt();
  return sum;
}

QJsonObject GridNamed(const ProgramDriver& program, const QString& name) {
  for (const QJsonObject& grid : Grids(program))
    if (grid["name"].toString() == name) return grid;
  return {};
}

class WindowFit : public ::testing::Test {
 protected:
  // Started under the window manager, maximised by it to the whole screen
  // and drawn.
  void StartFramed(const QStringList& arguments = {}) {
    ASSERT_TRUE(program_.Start(arguments)) << "the program shows its main window";
    const int screenWidth = ScreenSize().width();
    ASSERT_TRUE(program_.WaitForState([&](const QJsonObject& state) {
      return state["framed"].toBool() && state["windowRect"]["w"].toInt() >= screenWidth;
    })) << "the window manager maximises the window";
  }

  // Alt+F4 through the window manager, then Yes to the quit question.
  void Quit() {
    ASSERT_TRUE(program_.Focus());
    ASSERT_TRUE(program_.Keys({"alt+F4"}));
    ASSERT_TRUE(program_.WaitForWindow("UzenetAblak")) << "the quit question shows";
    ASSERT_TRUE(program_.Keys({"alt+y"}));
    ASSERT_EQ(program_.WaitForExit(), 0);
  }

  ProgramDriver program_;
};

TEST_F(WindowFit, EveryHeaderOfTheWindowAndItsGridDialogsReadsWhole) {
  ASSERT_TRUE(program_.StartWindowManager());
  // A cube named on the command line, so that the tables show rows and
  // the dialogs open.
  const QString file = program_.Path("cube.vxr");
  e2e::WriteProject(file, {DrawableCube("Cube", -10, -10, -10, 9, 0x00FF0000)}, {30, 40, 60}, true);
  StartFramed({file});
  ASSERT_TRUE(program_.WaitForState([&](const QJsonObject&) { return RowCount(program_, "sg_Csucsok") == 9; }))
      << "the cube's eight vertices and the new row listed";
  const QImage main = SettledScreen();
  ASSERT_TRUE(main.save(ScreenshotPath("main")));
  EXPECT_EQ(ExpectHeadersWholeInEveryGrid(program_), 5) << "the window's five tables";
  const QJsonObject vertices = GridNamed(program_, "sg_Csucsok");
  ExpectCellsWhole(vertices);

  // Tools > Transformations.
  ASSERT_TRUE(OpenByKeys(program_, "ctrl+t", "f_Transzformacio"));
  const QJsonObject steps = GridNamed(program_, "sg_Transzformaciok");
  ASSERT_FALSE(steps.isEmpty());
  ASSERT_TRUE(SettledScreen(ProgramDriver::RectOf(steps), main).save(ScreenshotPath("transformations")));
  ExpectHeadersWhole(steps);
  ASSERT_TRUE(program_.Click("b_Bezaras"));
  ASSERT_TRUE(program_.WaitForWindow("f_Main"));

  // Animation > Edit Animations.
  ASSERT_TRUE(ChooseMenuItem(program_, "alt+a", "mi_AnimacioBeallitas"));
  ASSERT_TRUE(program_.WaitForWindow("f_Animacio"));
  const QJsonObject animations = GridNamed(program_, "sg_Animaciok");
  ASSERT_FALSE(animations.isEmpty());
  ASSERT_TRUE(SettledScreen(ProgramDriver::RectOf(animations), main).save(ScreenshotPath("animations")));
  ExpectHeadersWhole(animations);
}

TEST_F(WindowFit, TheEditingPanelKeepsTheWidthItWasDraggedToAcrossARestart) {
  ASSERT_TRUE(program_.StartWindowManager());
  StartFramed();
  const QRect panel = Rect(program_, "p_Vezerlok");
  const QRect table = Rect(program_, "sg_Csucsok");
  ASSERT_FALSE(panel.isEmpty());

  // The splitter's handle lies just left of the panel.
  const QPoint handle(panel.left() - 2, panel.center().y());
  ASSERT_TRUE(program_.Drag(handle, handle - QPoint(300, 0)));
  ASSERT_TRUE(program_.WaitForState([&](const QJsonObject&) {
    return Rect(program_, "p_Vezerlok").width() >= panel.width() + 250;
  })) << "dragging the handle widens the panel";
  const int dragged = Rect(program_, "p_Vezerlok").width();
  EXPECT_GE(Rect(program_, "sg_Csucsok").width(), table.width() + 250) << "the table widens with the panel";
  const QJsonObject vertices = GridNamed(program_, "sg_Csucsok");
  EXPECT_GE(ColumnsWidth(vertices), Rect(program_, "sg_Csucsok").width() - 24)
      << "the last column stretches to the table's right edge";

  Quit();
  StartFramed();
  EXPECT_EQ(Rect(program_, "p_Vezerlok").width(), dragged) << "the panel comes back as wide";
}

TEST_F(WindowFit, ThePanelsListAndTablesTakeTheHeightTheWindowGives) {
  // Without a window manager the window keeps the size it is given.
  ASSERT_TRUE(program_.Start());
  ASSERT_TRUE(program_.Focus());
  const auto heights = [this](QSize window) {
    EXPECT_TRUE(program_.Resize(window.width(), window.height()));
    // The size exactly: the window starts within a few dozen pixels of
    // the smaller one.
    EXPECT_TRUE(program_.WaitForState([&](const QJsonObject& state) {
      return ProgramDriver::RectOf(state["windowRect"].toObject()).size() == window;
    }));
    return std::pair(Rect(program_, "clb_AlakzatLista").height(), Rect(program_, "sg_Csucsok").height());
  };
  const auto [smallList, smallTable] = heights({800, 560});
  const auto [largeList, largeTable] = heights({1100, 960});
  EXPECT_GE(largeList, smallList + 60) << "the solids list";
  EXPECT_GE(largeTable, smallTable + 200) << "the vertex table";
}

}  // namespace
