/*
 * Exercises the grid view through a recording subclass that logs every repaint region it asks for
 * and every cell change it reports. Covered are bounds errors, update brackets, row operations,
 * sorting, footers, cell formatting, column changes, scrolling and cell hints. Each test starts
 * from a shown grid with header and grid lines. Forget drains pending events and clears both logs,
 * so later assertions see only what the following calls cause. Table-driven tests run their cases
 * in order on one grid, so each case's expectation depends on the state the earlier cases left
 * behind.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gridview/popups/HintWindow.h"
#include "platform/QtFontStyles.h"
#include "tests/gridview/RecordingGrid.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

// Returns the message of a std::out_of_range thrown by the action, or "no error" when the action
// returns normally. Any other exception type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "no error";
}

// A shown grid with grid lines, whose repaint requests and change events
// are recorded.
class GridViewTest : public ::testing::Test {
 protected:
  // The change handler records each reported cell as (col, row). The grid is shown and exposed
  // before events are processed, so it has real geometry for the repaint regions to be compared
  // against.
  void SetUp() override {
    grid.SetOptions(goHeader | goGrid);
    grid.OnChange = [this](TCustomGridViewControl&, int col, int row) { changes.push_back({col, row}); };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
  }
  // Events are processed before the logs are cleared, so work already queued is not counted
  // against the next action.
  void Forget() {
    QApplication::processEvents();
    grid.invalidated.clear();
    changes.clear();
  }
  // Text columns filled row by row with the texts.
  void Fill(const std::vector<std::vector<std::string>>& rows) {
    // The rows are added before any text is written, because writing to a row that does not exist
    // throws. The columns must already exist for the same reason.
    grid.AddRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) grid.SetCellText(c, r, rows[r][c]);
    }
  }
  std::vector<std::string> Column(int col) {
    std::vector<std::string> texts;
    // Reads as many rows as the grid has at the moment of the call, so an empty grid gives an
    // empty vector.
    for (int r = 0; r < grid.RowCount(); ++r) texts.push_back(grid.GetCellText(col, r));
    return texts;
  }
  // Turns the grid's data area into a QRegion built from its width and height, the same form as
  // the recorded repaints.
  QRegion DataArea() const {
    const TRect d = grid.Geometry().DataArea();
    return QRegion(d.Left, d.Top, d.Width(), d.Height());
  }

  RecordingGrid grid;
  std::vector<TGridCoord> changes;
};

// With 6 columns and 3 rows, the valid cells are columns 0..5 and rows 0..2. The message names the
// bad position as (col, row), and for rows only the row index.
TEST_F(GridViewTest, CellsOutsideTheGridRaiseTheirPosition) {
  for (int i = 0; i < 6; ++i) AddColumn(grid, TCellKind::Text);
  grid.AddRows(3);
  struct Case {
    std::function<void()> action;
    std::string error;
  };
  const Case cases[] = {
      {[&] { grid.SetCellText(0, 3, "x"); }, "Cell out of bounds (0, 3)"},
      {[&] { grid.SetCellText(6, 0, "x"); }, "Cell out of bounds (6, 0)"},
      {[&] { (void)grid.GetCellText(-1, 2); }, "Cell out of bounds (-1, 2)"},
      {[&] { (void)grid.GetCellColor(0, -1); }, "Cell out of bounds (0, -1)"},
      {[&] { (void)grid.CellObject(2, 7); }, "Cell out of bounds (2, 7)"},
      {[&] { grid.DeleteRow(3); }, "Row out of bounds (3)"},
      {[&] { grid.SetCellText(0, 2, "last row"); }, "no error"},
      {[&] { grid.SetCellText(5, 0, "last column"); }, "no error"},
  };
  // Each action runs on its own. The write to the last row must also persist, which the next line
  // checks.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.action), c.error);
  EXPECT_EQ(grid.GetCellText(0, 2), "last row");
}

// Brackets nest. The inner EndUpdate leaves the bracket open, so there is no repaint and no change
// event. The outer one asks once for the whole data area and still reports no change.
TEST_F(GridViewTest, WritesInsideAnUpdateBracketRepaintOnceAtItsOutermostEnd) {
  AddColumn(grid, TCellKind::Text);
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(5);
  Forget();
  // A refill as the tables make it.
  grid.BeginUpdate();
  grid.BeginUpdate();
  grid.Clear();
  grid.AddRows(3);
  grid.AddRows(47);  // the last row before them gets its bottom line
  // 100 writes over 2 columns fill all 50 rows: i = 99 lands at (1, 49).
  for (int i = 0; i < 100; ++i) grid.SetCellText(i % 2, i / 2, std::to_string(i));
  grid.CellObject(0, 0).SetColor(clRed);
  grid.CellObject(1, 1).SetFontStyle(fsBold);
  grid.DeleteRow(0);
  grid.EndUpdate();
  EXPECT_TRUE(grid.invalidated.empty());
  EXPECT_TRUE(changes.empty());
  grid.EndUpdate();
  ASSERT_EQ(grid.invalidated.size(), 1u);
  EXPECT_EQ(grid.invalidated[0], DataArea());
  EXPECT_TRUE(changes.empty());

  // One EndUpdate too many changes nothing, and the next bracket still
  // suppresses and repaints.
  Forget();
  // An EndUpdate with no open bracket must not leave the count below zero, or the next bracket
  // would stop suppressing repaints.
  grid.EndUpdate();
  grid.BeginUpdate();
  grid.SetCellText(0, 0, "again");
  EXPECT_TRUE(grid.invalidated.empty());
  grid.EndUpdate();
  EXPECT_EQ(grid.WholeRepaints(), 1);
}

// Outside a bracket each change is reported at once, in call order. A cell's repaint covers its
// rect plus one pixel to the right and one below.
TEST_F(GridViewTest, AChangeOutsideABracketRepaintsItsCellAndIsReported) {
  AddColumn(grid, TCellKind::Text);
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(3);
  Forget();
  grid.SetCellText(1, 2, "x");
  grid.CellObject(0, 1).SetFontStyle(fsBold);
  EXPECT_EQ(changes, (std::vector<TGridCoord>{{1, 2}, {0, 1}}));
  const TRect cell = grid.CellRect(1, 2);
  ASSERT_EQ(grid.invalidated.size(), 2u);
  EXPECT_EQ(grid.invalidated[0], QRegion(cell.Left, cell.Top, cell.Width() + 1, cell.Height() + 1));
}

// A zero or negative count adds nothing. The default "?" only reaches rows added after
// goUseDefaultValues is set, so row 0 stays empty. New rows are 16 high and unselected.
TEST_F(GridViewTest, AddRowsTakesDefaultValuesOnlyWhenAskedAndNoneForZero) {
  AddColumn(grid, TCellKind::Text, "?");
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(0);
  grid.AddRows(-3);
  EXPECT_EQ(grid.RowCount(), 0);
  grid.AddRows(1);
  grid.SetOptions(grid.Options() | goUseDefaultValues);
  grid.AddRows(2);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"", "?", "?"}));
  EXPECT_EQ(grid.Rows().Count(), 3);
  EXPECT_EQ(grid.RowHeight(2), 16);
  EXPECT_FALSE(grid.RowSelected(2));
  // AddCells keeps Rows() in step with RowCount. The cell it leaves last in column 0 is empty even
  // though default values are switched on.
  grid.AddCells(2);
  EXPECT_EQ(grid.Rows().Count(), grid.RowCount());
  EXPECT_EQ(Column(0).back(), "");
}

// The effects build on one another: the row count goes 5, 6, 7, 6, 5, 0, 1. Deletes and Clear
// leave the current row where it was, so it can lie past the last row.
TEST_F(GridViewTest, TheCurrentRowThroughClearDeleteAndInsert) {
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(5);
  struct Case {
    const char* what;
    std::function<void()> action;
    int currentRow;
  };
  const Case cases[] = {
      {"a row of the grid", [&] { grid.SetCurrentRow(3); }, 3},
      {"past the last row: ignored", [&] { grid.SetCurrentRow(5); }, 3},
      {"negative: ignored", [&] { grid.SetCurrentRow(-1); }, 3},
      {"insert below", [&] { grid.InsertRow(5); }, 4},
      {"insert above", [&] { grid.InsertRow(0); }, 5},
      {"delete keeps it", [&] { grid.DeleteRow(0); }, 5},
      {"delete the last row", [&] { grid.DeleteRow(5); }, 5},
      {"clear keeps it", [&] { grid.Clear(); }, 5},
      {"insert into the empty grid", [&] { grid.InsertRow(0); }, 5},
      {"set again within the rows", [&] { grid.SetCurrentRow(0); }, 0},
  };
  for (const Case& c : cases) {
    c.action();
    EXPECT_EQ(grid.CurrentRow(), c.currentRow) << c.what;
  }
}

// ExchangeRows moves only the cell texts: c, b, a, with heights and the selection staying on their
// positions. MoveRow(0, 2) shifts b and c up and carries row 0's height of 16 and its selection to
// index 2.
TEST_F(GridViewTest, ExchangeSwapsCellsOnlyWhileMoveTakesHeightAndSelectionAlong) {
  struct Case {
    const char* what;
    std::function<void()> action;
    std::vector<std::string> texts;
    std::vector<int> heights;
    std::vector<bool> selected;
  };
  const Case cases[] = {
      {"exchange", [&] { grid.ExchangeRows(0, 2); }, {"c", "b", "a"}, {16, 20, 24}, {true, false, false}},
      {"move", [&] { grid.MoveRow(0, 2); }, {"b", "c", "a"}, {20, 24, 16}, {false, false, true}},
  };
  for (const Case& c : cases) {
    // Removing all columns also removes all rows, so each case starts from an empty grid.
    grid.Columns().Clear();
    AddColumn(grid, TCellKind::Text);
    for (const int size : {16, 20, 24}) {
      // The row size applies to rows added afterwards, which gives three rows of heights 16, 20
      // and 24.
      grid.SetRowSize(size);
      grid.AddRows(1);
    }
    for (int r = 0; r < 3; ++r) grid.SetCellText(0, r, std::string(1, static_cast<char>('a' + r)));
    grid.SetRowSelected(0, true);
    c.action();
    EXPECT_EQ(Column(0), c.texts) << c.what;
    EXPECT_EQ((std::vector<int>{grid.RowHeight(0), grid.RowHeight(1), grid.RowHeight(2)}), c.heights) << c.what;
    EXPECT_EQ((std::vector<bool>{grid.RowSelected(0), grid.RowSelected(1), grid.RowSelected(2)}), c.selected)
        << c.what;
    EXPECT_EQ(grid.SelectedRowCount(), 1) << c.what;
  }
}

TEST_F(GridViewTest, RemovingTheLastColumnTakesTheRowsAlong) {
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(4);
  grid.Columns().Clear();
  EXPECT_EQ(grid.RowCount(), 0);
  EXPECT_EQ(grid.Rows().Count(), 0);
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(1);
  EXPECT_EQ(grid.Rows().Count(), 1);
}

// After inserting at row 1, the neighbours show 1 and 3 while the new row shows 0.
TEST_F(GridViewTest, AnInsertedRowOfARunningNumberColumnShowsZero) {
  AddColumn(grid, TCellKind::Increment);
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(2);
  grid.InsertRow(1);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "0", "3"}));
}

TEST_F(GridViewTest, OnlyColumnsThatCanSortSort) {
  std::vector<std::string> sorted;
  grid.OnSortColumn = [&](TCustomGridViewControl&, int col, bool ascending) {
    sorted.push_back(std::to_string(col) + (ascending ? " up" : " down"));
  };
  TCustomColumn& names = AddColumn(grid, TCellKind::Text);
  TCustomColumn& fixed = AddColumn(grid, TCellKind::Text);
  fixed.SetOptions(fixed.Options() & ~coCanSort);
  Fill({{"b", "2"}, {"c", "1"}, {"a", "3"}});
  names.SetSorted(true);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "b", "c"}));
  names.SetSortKind(skDescending);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"c", "b", "a"}));
  // The fixed column has coCanSort cleared, so its rows stay as the descending sort left them
  // (c/1, b/2, a/3). The handler still hears "1 up", and names stops being sorted.
  fixed.SetSorted(true);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "2", "3"}));  // as the last sort left it
  EXPECT_FALSE(names.Sorted());
  EXPECT_EQ(sorted, (std::vector<std::string>{"0 up", "0 down", "1 up"}));
}

TEST_F(GridViewTest, FootersShowTheirFormulasAndZeroWithoutRows) {
  // Six Float columns, one per formula kind. The fkNone column keeps the caption "unset"
  // throughout.
  const TFormulaKind kinds[] = {fkSum, fkAverage, fkCount, fkMaximum, fkMinimum, fkNone};
  for (const TFormulaKind kind : kinds) {
    TCustomColumn& column = AddColumn(grid, TCellKind::Float);
    column.Footer().SetFormulaKind(kind);
    column.Footer().SetCaption("unset");
  }
  auto captions = [&] {
    std::vector<std::string> texts;
    for (int c = 0; c < grid.Columns().Count(); ++c) {
      texts.push_back(grid.Columns().Items(c).Footer().Caption().toStdString());
    }
    return texts;
  };
  grid.UpdateFooters();
  // With no rows, every formula shows "0".
  EXPECT_EQ(captions(), (std::vector<std::string>{"0", "0", "0", "0", "0", "unset"}));
  grid.AddRows(3);
  for (int c = 0; c < 6; ++c) {
    // Values 1.5, -2 and 4 give a sum of 3.5, an average of 3.5 / 3 shown as 1,16666666666667, a
    // count of 3, a maximum of 4 and a minimum of -2. Captions use ',' while Value() holds the
    // number.
    const double values[] = {1.5, -2, 4};
    for (int r = 0; r < 3; ++r) grid.CellObject(c, r).SetAsFloat(values[r]);
  }
  grid.UpdateFooters();
  EXPECT_EQ(captions(), (std::vector<std::string>{"3,5", "1,16666666666667", "3", "4", "-2", "unset"}));
  EXPECT_EQ(grid.Columns().Items(0).Footer().Value(), 3.5);
}

TEST_F(GridViewTest, CellFontStartsFromTheCellsStyleAndTheEventHasTheLastWord) {
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(2);
  grid.CellObject(0, 1).SetFontStyle(fsBold | fsItalic);
  TFont font(TestFont(), clWindowText);
  // The font style is taken from the cell's own style whatever the state is. The unstyled cell
  // then clears the bold italic left in the same font object, rather than adding to it.
  grid.FormatCell(0, 1, csSelected, font);
  EXPECT_EQ(FontStylesOf(font), fsBold | fsItalic);
  grid.FormatCell(0, 0, 0, font);
  EXPECT_EQ(FontStylesOf(font), 0);

  // The handler runs after the cell's style is applied. It changes color and adds underline only
  // for row 1 in csFocused state.
  grid.OnCellFormating = [](TGridView&, int, int row, TColor& color, TFontStyles& style, TCellState state) {
    if (row == 1 && state == csFocused) {
      color = clRed;
      style |= fsUnderline;
    }
  };
  grid.FormatCell(0, 1, csFocused, font);
  EXPECT_EQ(FontStylesOf(font), fsBold | fsItalic | fsUnderline);
  EXPECT_EQ(font.Color, clRed);
}

TEST_F(GridViewTest, ColumnChangesReachTheGrid) {
  std::vector<int> resized;
  grid.OnColumnResize = [&](TCustomGridViewControl&, int col) { resized.push_back(col); };
  AddColumn(grid, TCellKind::Text);
  TCustomColumn& second = AddColumn(grid, TCellKind::Text);
  Forget();
  second.SetWidth(3);
  second.SetWidth(3);
  // A width of 3 comes out as 8. The second identical call changes nothing, so only one resize
  // event for column 1 is reported.
  EXPECT_EQ(second.Width(), 8);
  EXPECT_EQ(resized, std::vector<int>{1});
  // From the column's left edge to the client's right.
  ASSERT_FALSE(grid.invalidated.empty());
  // The first column is 80 pixels wide, so the repaint runs from x 80 to the viewport's right
  // edge.
  EXPECT_EQ(grid.invalidated[0].boundingRect().left(), 80);
  EXPECT_EQ(grid.invalidated[0].boundingRect().right() + 1, grid.viewport()->width());
}

TEST_F(GridViewTest, EachKindOfColumnChangeRepaintsItsPart) {
  grid.SetOptions(goHeader | goGrid | goInput | goFooter);
  AddColumn(grid, TCellKind::Text);
  TCustomColumn& second = AddColumn(grid, TCellKind::Text);
  AddColumn(grid, TCellKind::Text);
  second.SetSorted(true);
  // The geometry is taken once, with input and footer rows on. The cases assume that none of the
  // changes moves those parts.
  const TGridGeometry geometry = grid.Geometry();
  auto strip = [&](TGridPart part) {
    const TRect r = geometry.PartRect(part);
    return QRect(80, r.Top, 80, r.Height());
  };
  const QRect client = grid.viewport()->rect();
  struct Case {
    const char* what;
    std::function<void()> change;
    QRect repainted;
  };
  // The cases run in order: after the position change, the second column sits at index 2, x 160.
  // That is why the look and sort cases expect a strip starting at 160, and the header strip is 18
  // high.
  const Case cases[] = {
      {"input text", [&] { second.SetInputText("typed"); }, strip(gpInput)},
      {"position", [&] { second.SetPosition(2); }, client},
      {"look", [&] { second.SetColor(clRed); }, QRect(160, geometry.DataArea().Top, 80, geometry.DataArea().Height())},
      {"visibility", [&] { second.SetVisible(false); }, client},
      {"sorted off", [&] { second.SetSorted(false); }, QRect(160, 0, 80, 18)},
      {"header caption", [&] { grid.Columns().Items(0).Header().SetCaption("First"); }, QRect(0, 0, 80, client.height())},
  };
  for (const Case& c : cases) {
    Forget();
    c.change();
    ASSERT_FALSE(grid.invalidated.empty()) << c.what;
    EXPECT_EQ(grid.invalidated.front().boundingRect(), c.repainted) << c.what;
  }
}

TEST_F(GridViewTest, TheVerticalBarFollowsTheRows) {
  AddColumn(grid, TCellKind::Text);
  const TControlScrollBar& bar = grid.VertScrollBar();
  grid.AddRows(3);
  // Three rows fit in the view, so the maximum stays 0 and the bar hidden. With 1000 rows the
  // maximum is 1000 minus the visible row count.
  EXPECT_EQ(bar.Max(), 0);
  EXPECT_FALSE(bar.Visible());
  grid.BeginUpdate();
  grid.AddRows(997);
  grid.EndUpdate();
  EXPECT_EQ(bar.Max(), 1000 - grid.VisibleRowCount());
  EXPECT_TRUE(bar.Visible());
  grid.VertScrollBar().SetPosition(bar.Max());
  // With the bar at its maximum, deleting the last row lowers the maximum by one and the position
  // follows it.
  grid.DeleteRow(999);
  EXPECT_EQ(bar.Max(), 999 - grid.VisibleRowCount());
  EXPECT_EQ(bar.Position(), bar.Max());
  grid.Clear();
  EXPECT_EQ(bar.Max(), 0);
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_FALSE(bar.Visible());
  // Turning hiding off shows the bar even with no rows.
  grid.SetHideScrollBar(false);
  EXPECT_TRUE(bar.Visible());
}

TEST_F(GridViewTest, AJumpPastTheViewRepaintsItWholeAndAStepMovesPixels) {
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(1000);
  Forget();
  // A one-row step records no repaint. A jump to row 500 repaints the full-width data strip once,
  // and the top row follows the bar.
  grid.VertScrollBar().SetPosition(1);
  EXPECT_TRUE(grid.invalidated.empty());
  grid.VertScrollBar().SetPosition(500);
  const TRect data = grid.Geometry().DataArea();
  ASSERT_EQ(grid.invalidated.size(), 1u);
  EXPECT_EQ(grid.invalidated[0], QRegion(0, data.Top, grid.viewport()->width(), data.Height()));
  EXPECT_EQ(grid.TopRow(), 500);
}

TEST_F(GridViewTest, DeletingARowAboveTheViewRepaintsTheView) {
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(100);
  grid.VertScrollBar().SetPosition(50);
  Forget();
  // Row 10 lies above the top row 50, so deleting it shifts every visible row and repaints the
  // whole view. Row 51 is in view, which needs no whole repaint.
  grid.DeleteRow(10);
  EXPECT_EQ(grid.WholeRepaints(), 1);
  Forget();
  grid.DeleteRow(51);  // in view: the rows below move up
  EXPECT_EQ(grid.WholeRepaints(), 0);
}

TEST_F(GridViewTest, ACellsHintShowsBesideItWhileTheMouseIsOverIt) {
  AddColumn(grid, TCellKind::Text);
  AddColumn(grid, TCellKind::Text);
  grid.AddRows(3);
  grid.CellObject(1, 1).SetHint("Hint of (1, 1)");
  grid.CellObject(0, 2).SetHint("Hint of (0, 2)");
  // The hint window is a child of the grid found by its object name. The test stops if it is
  // absent.
  auto* hint = grid.findChild<THintWindow*>("CellHint");
  ASSERT_NE(hint, nullptr);
  auto moveTo = [&](int col, int row) {
    const TRect r = grid.CellRect(col, row);
    // The point is 3 pixels inside the cell's top-left corner, so it is clear of the grid lines.
    const QPoint at(r.Left + 3, r.Top + 3);
    QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
  };
  moveTo(1, 1);
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->Text(), "Hint of (1, 1)");
  const TRect cell = grid.CellRect(1, 1);
  // The hint sits 80 pixels right of and 20 above the cell's top-left corner, in global
  // coordinates, and is at most 250 wide.
  EXPECT_EQ(hint->pos(), grid.viewport()->mapToGlobal(QPoint(cell.Left + 80, cell.Top - 20)));
  EXPECT_LE(hint->width(), 250);
  moveTo(0, 2);
  EXPECT_EQ(hint->Text(), "Hint of (0, 2)");
  // A cell without a hint hides the window, and so does the mouse leaving the grid.
  moveTo(0, 0);
  EXPECT_FALSE(hint->isVisible());
  moveTo(1, 1);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&grid, &leave);
  EXPECT_FALSE(hint->isVisible());
}

}  // namespace
