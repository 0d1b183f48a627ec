// Headers dragged to another place under the virtual X server: the mouse
// goes through the window system, so that the dragged header's window can
// keep it as it does for a user.
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "gridview/columns/TextualColumn.h"
#include "gridview/core/ColumnDrag.h"
#include "gridview/popups/ColumnDragBox.h"
#include "gridview/popups/DragArrow.h"
#include "gridview/view/GridView.h"
#include "platform/QtColors.h"

namespace {

constexpr int kA = 0, kB = 1, kC = 2;

TColor ScreenPixel(const QWidget& widget, QPoint global) {
  return ToTColor(widget.screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0));
}

// Three columns "A", "B", "C" of 80 pixels that may be moved, the grid
// placed at (100, 100) on the screen.
class ColumnDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.SetOptions(goHeader | goGrid);
    for (const char* caption : {"A", "B", "C"}) {
      auto column = std::make_unique<TTextualColumn>();
      column->Header().SetCaption(caption);
      grid.Columns().Add(std::move(column));
    }
    grid.AddRows(3);
    grid.setGeometry(100, 100, 400, 200);
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
  }
  // A point of the grid's client in its window, where the window system
  // delivers the mouse.
  QPoint InWindow(QPoint client) const { return grid.viewport()->mapTo(&grid, client); }
  QPoint Global(QPoint client) const { return grid.viewport()->mapToGlobal(client); }
  void Press(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(grid.windowHandle(), button, {}, InWindow(client));
  }
  void Release(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(grid.windowHandle(), button, {}, InWindow(client));
  }
  void Move(QPoint client) { QTest::mouseMove(grid.windowHandle(), InWindow(client)); }
  TColumnDragBox& Box() { return *grid.findChild<TColumnDragBox*>(); }
  QList<TDragArrow*> Arrows() { return grid.findChildren<TDragArrow*>(); }
  // The header of column A taken and carried to the client point.
  void DragATo(QPoint client) {
    Press({20, 8});
    Move({22, 10});  // within 3 pixels: nothing yet
    ASSERT_FALSE(grid.ColumnDragging());
    Move({60, 8});
    ASSERT_TRUE(grid.ColumnDragging());
    Move(client);
  }
  QStringList Order() {
    QStringList captions;
    for (int place = 0; place < 3; ++place) {
      const TCustomColumn& column = grid.Columns().ByPosition(place);
      if (column.Visible()) captions << column.Header().Caption();
    }
    return captions;
  }

  TGridView grid;
};

TEST_F(ColumnDragTest, TheDraggedHeaderFollowsTheMouseAboveItAndArrowsMarkTheDropPlace) {
  DragATo({200, 8});  // over column C
  TColumnDragBox& box = Box();
  ASSERT_TRUE(box.isVisible());
  EXPECT_EQ(box.Column(), &grid.Columns().Items(kA));
  EXPECT_EQ(box.size(), QSize(80, 18));
  const QPoint mouse = Global({200, 8});
  EXPECT_EQ(box.pos(), QPoint(mouse.x() - 40, mouse.y() - 18 + 4));

  const QList<TDragArrow*> arrows = Arrows();
  ASSERT_EQ(arrows.size(), 2);
  const int edge = grid.Columns().Items(kC).ColumnLeft();
  EXPECT_TRUE(arrows[0]->isVisible());
  EXPECT_EQ(arrows[0]->Direction(), DragArrowDown);
  EXPECT_EQ(arrows[0]->geometry(), QRect(Global({edge - 4, -12}), QSize(9, 9)));
  EXPECT_EQ(arrows[1]->Direction(), DragArrowUp);
  EXPECT_EQ(arrows[1]->geometry(), QRect(Global({edge - 4, 18}), QSize(9, 9)));

  // What the screen shows: the header's copy with its black bottom and
  // right line, and red arrows shaped by their outlines.
  const QPoint boxAt = box.mapToGlobal(QPoint(0, 0));
  QTRY_COMPARE(ScreenPixel(grid, boxAt + QPoint(3, 17)), clBlack);
  EXPECT_EQ(ScreenPixel(grid, boxAt + QPoint(79, 3)), clBlack);
  EXPECT_NE(ScreenPixel(grid, boxAt + QPoint(40, 8)), clBlack);
  const QPoint downArrow = arrows[0]->mapToGlobal(QPoint(0, 0));
  QTRY_COMPARE(ScreenPixel(grid, downArrow + QPoint(4, 2)), clRed);
  EXPECT_NE(ScreenPixel(grid, downArrow + QPoint(0, 0)), clRed);

  // Off the header strip there is no place to drop.
  Move({200, 80});
  EXPECT_FALSE(arrows[0]->isVisible());
  EXPECT_FALSE(arrows[1]->isVisible());
  Release({200, 80});
}

TEST_F(ColumnDragTest, ADropOverAColumnMovesTheDraggedOneThereAndOnlyTheLeftButtonDrops) {
  DragATo({200, 8});
  Press({200, 8}, Qt::RightButton);
  Release({200, 8}, Qt::RightButton);
  EXPECT_TRUE(grid.ColumnDragging());
  EXPECT_TRUE(Box().isVisible());
  Release({200, 8});
  EXPECT_FALSE(grid.ColumnDragging());
  EXPECT_FALSE(Box().isVisible());
  for (TDragArrow* arrow : Arrows()) EXPECT_FALSE(arrow->isVisible());
  EXPECT_EQ(Order(), (QStringList{"B", "C", "A"}));
  EXPECT_FALSE(grid.HeaderPressed(grid.Columns().Items(kA)));
}

TEST_F(ColumnDragTest, ADropOffTheHeaderStripHidesTheColumnOnlyWhereTheGridAllows) {
  DragATo({200, 120});
  Release({200, 120});
  EXPECT_EQ(Order(), (QStringList{"A", "B", "C"}));
  grid.SetOptions(grid.Options() | goCanHideColumn);
  DragATo({200, 120});
  Release({200, 120});
  EXPECT_EQ(Order(), (QStringList{"B", "C"}));
  EXPECT_FALSE(grid.Columns().Items(kA).Visible());
  // Half a header's height below the headers still drops on them.
  DragATo({30, 18 + 8});
  Release({30, 18 + 8});
  EXPECT_EQ(Order(), (QStringList{"B", "C"}));
  EXPECT_TRUE(grid.Columns().Items(kB).Visible());
}

TEST_F(ColumnDragTest, ColumnsStayInPlaceWhereMovingIsSwitchedOff) {
  grid.SetOptions(grid.Options() | goDissableColumnMoving);
  Press({20, 8});
  Move({200, 8});
  EXPECT_FALSE(grid.ColumnDragging());
  Release({200, 8});
  EXPECT_EQ(Order(), (QStringList{"A", "B", "C"}));
}

}  // namespace
