// A grid of a million rows from a row source, as a user meets it under the
// virtual X server: a paint asks the source for the rows it shows, once
// each, as many at the end as at the start; Ctrl+End shows the last row;
// typing searches the source; an editor opens with the cell's text and
// what is typed stays in the cell over the source; a refill drops the
// selection.
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fixtures/gridview/DataTableGrid.h"
#include "gridview/editors/CellEditor.h"
#include "tests/gridview/HandTimer.h"

namespace {

constexpr int kRows = 1'000'000;
constexpr int kLabel = 0, kX = 1;
constexpr int kQuarter = 999'990;  // the only row whose label starts with "Q"

class SourceGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpAsDataTable(grid, VerticesTable);
    TCustomColumn& x = grid.Columns().Items(kX);
    x.SetOptions(x.Options() | coEditing);
    grid.Columns().Items(kLabel).SetOptions(grid.Columns().Items(kLabel).Options() | coSearchColumn);
    grid.resize(500, 300);
    grid.SetRowSource(kRows, [this](int row, std::span<TSourceCell> cells) {
      asked.insert(row);
      ++calls;
      cells[kLabel].Text = row == kQuarter ? "Quarter" : "P" + std::to_string(row + 1);
      cells[kLabel].FontStyle = fsBold;
      cells[kX].Text = std::to_string(row) + ".500000";
    });
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    QTRY_VERIFY(grid.Focused());
  }
  // The rows one paint of the whole view asks for, and how often.
  std::set<int> PaintedRows() {
    QApplication::processEvents();
    asked.clear();
    calls = 0;
    grid.viewport()->repaint();
    return asked;
  }

  TGridView grid;
  std::set<int> asked;
  int calls = 0;
};

TEST_F(SourceGridTest, APaintAsksForTheRowsItShowsAtTheStartAsAtTheEnd) {
  const std::set<int> top = PaintedRows();
  ASSERT_FALSE(top.empty());
  EXPECT_EQ(*top.begin(), 0);
  EXPECT_EQ(calls, static_cast<int>(top.size())) << "each row once";
  EXPECT_LE(static_cast<int>(top.size()), grid.VisibleRowCount() + 1);

  QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid.CurrentRow(), kRows - 1);
  const std::set<int> end = PaintedRows();
  // No partly shown row below the last.
  EXPECT_LE(end.size(), top.size());
  EXPECT_GE(static_cast<int>(end.size()), grid.VisibleRowCount());
  EXPECT_EQ(*end.rbegin(), kRows - 1) << "the last row is in sight";
  EXPECT_EQ(grid.GetCellText(kX, kRows - 1), "999999.500000");
  EXPECT_EQ(grid.OverrideCount(), 0);
}

TEST_F(SourceGridTest, TypingSearchesTheSource) {
  auto owned = std::make_unique<HandTimer>();
  grid.SetSearchTimer(std::move(owned));
  grid.SelectCell(kLabel, 5, 0);
  QTest::keyClick(&grid, Qt::Key_Q);
  EXPECT_EQ(grid.CurrentRow(), kQuarter);
  EXPECT_LE(grid.TopRow(), kQuarter);
  EXPECT_GT(grid.TopRow() + grid.VisibleRowCount(), kQuarter);
}

TEST_F(SourceGridTest, TheEditorOpensWithTheCellsTextAndItsTextStaysInTheCell) {
  grid.SelectCell(kX, kQuarter, 0);
  grid.BeginEdit(kX, kQuarter, {});
  ASSERT_NE(grid.Editor(), nullptr);
  EXPECT_EQ(grid.Editor()->GetAsText().toStdString(), "999990.500000");
  grid.Editor()->SetAsText("1.25");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(grid.GetCellText(kX, kQuarter), "1.25");
  EXPECT_EQ(grid.GetCellText(kX, kQuarter - 1), "999989.500000");
  EXPECT_EQ(grid.OverrideCount(), 1);
  EXPECT_TRUE(grid.CellFontStyle(kLabel, kQuarter) & fsBold) << "the rest of the row is the source's";
  grid.DeleteRow(kQuarter);
  EXPECT_EQ(grid.OverrideCount(), 0) << "the row went with what was written in it";
  EXPECT_EQ(grid.RowCount(), kRows - 1);
  EXPECT_THROW(grid.CellObject(kX, 0), std::logic_error);
}

TEST_F(SourceGridTest, ARefillDropsTheSelectionAndItsMultipleSelection) {
  grid.SelectCell(kLabel, 2, 0);
  for (int row : {10, kQuarter}) grid.SelectCell(kLabel, row, ssCtrl);
  ASSERT_EQ(grid.SelectedRowCount(), 3);
  grid.SetRowSource(kRows, [](int, std::span<TSourceCell> cells) { cells[kLabel].Text = "R"; });
  EXPECT_EQ(grid.SelectedRowCount(), 0);
  EXPECT_FALSE(grid.RowSelected(kQuarter));
  // A Shift+click spans from the row the plain click chose, as in a fresh grid.
  grid.SelectCell(kLabel, 4, 0);
  grid.SelectCell(kLabel, 6, ssShift);
  EXPECT_EQ(grid.SelectedRowCount(), 3);
  EXPECT_TRUE(grid.RowSelected(4) && grid.RowSelected(5) && grid.RowSelected(6));
}

}  // namespace
