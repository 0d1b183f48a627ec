// The grid met with the mouse and the keyboard under the virtual X server:
// selection by clicks and keys, the wheel, column sizing, searching, Enter,
// clicks, header sorting, and what leaving the grid resets.
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/gridview/DataTableGrid.h"
#include "gridview/editors/CellEditor.h"
#include "gridview/grid/ColumnFit.h"
#include "gridview/grid/CustomGridView.h"
#include "gridview/popups/HintWindow.h"
#include "platform/KeyRouter.h"
#include "tests/gridview/DefaultButton.h"
#include "tests/gridview/GridMouseInput.h"
#include "tests/gridview/HandTimer.h"

namespace {

using namespace grid_input;

// Column indices of the vertex table as these tests use them; the label column gets the texts "P0"
// to "P29" in SetUp.
constexpr int kLabel = 0, kX = 1, kY = 2;

// Formats a pair as "a,b" to match the log entries; the mouse handlers below also use it for pixel
// positions.
std::string Coord(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }

// The vertex table of the main window with 30 rows, shown and focused; its
// selection, cell click and key events are logged.
class GridInteractionTest : public ::testing::Test {
 protected:
  // Builds the vertex columns, sizes the grid to 420 by 200 so that its 30 rows overflow (the
  // wheel and End tests rely on a vertical range), gives each row a known label, hooks the logged
  // events, and focuses last because the key and click tests need the focus.
  void SetUp() override {
    SetUpAsDataTable(grid, VerticesTable);
    grid.resize(420, 200);
    grid.AddRows(30);
    for (int r = 0; r < 30; ++r) grid.SetCellText(kLabel, r, "P" + std::to_string(r));
    grid.OnSelectCell = [this](TCustomGridViewControl&, int col, int row) { log.push_back("select " + Coord(col, row)); };
    grid.OnCellClick = [this](TCustomGridViewControl&, int col, int row) { log.push_back("click " + Coord(col, row)); };
    grid.OnDblClick = [this](TCustomGridViewControl&) { log.push_back("double click"); };
    grid.show();
    Focus();
  }
  // Activates the window and polls until the grid reports itself focused, since both arrive
  // through the window system rather than at once.
  void Focus() {
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    QTRY_VERIFY(grid.Focused());
  }
  // Joins the entries with " | " and empties the log, so each call returns only what happened
  // since the previous call; a bare Log() call discards the events of the steps before it.
  std::string Log() {
    std::string text;
    for (const std::string& entry : log) text += (text.empty() ? "" : " | ") + entry;
    log.clear();
    return text;
  }

  TGridView grid;
  std::vector<std::string> log;
};

// Ctrl on row 4 builds the selection {2, 4}; a right press on row 7 then leaves it and the current
// row alone and logs nothing, while a right press outside a multi-selection acts like a left
// click.
TEST_F(GridInteractionTest, ARightClickKeepsAMultiSelectionAndOtherwiseMovesTheCurrentRow) {
  Click(grid, Inside(grid, kX, 2));
  Click(grid, Inside(grid, kX, 4), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(grid), "2 4");
  Log();
  Click(grid, Inside(grid, kX, 7), Qt::RightButton);
  EXPECT_EQ(SelectedRows(grid), "2 4");
  EXPECT_EQ(grid.CurrentRow(), 4);
  EXPECT_EQ(Log(), "");

  // A plain click first shrinks the selection to row 6, so the right click on row 9 is no longer
  // inside a multi-selection.
  Click(grid, Inside(grid, kX, 6));
  Click(grid, Inside(grid, kX, 9), Qt::RightButton);
  EXPECT_EQ(SelectedRows(grid), "9");
  EXPECT_EQ(grid.CurrentRow(), 9);
  EXPECT_EQ(Log(), "select 1,6 | click 1,6 | select 1,9 | click 1,9");
}

// Ctrl on row 3 sets the anchor there, and Shift on row 6 selects from the anchor, replacing row
// 1: "3 4 5 6", four rows.
TEST_F(GridInteractionTest, ClicksWithCtrlAndShiftAndTheCellClickOnlyOnTheCellPressed) {
  Click(grid, Inside(grid, kX, 1));
  Click(grid, Inside(grid, kY, 3), Qt::LeftButton, Qt::ControlModifier);
  Click(grid, Inside(grid, kX, 6), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(grid), "3 4 5 6");
  EXPECT_EQ(grid.SelectionAnchor(), 3);
  EXPECT_EQ(grid.SelectedRowCount(), 4);
  EXPECT_EQ(Log(), "select 1,1 | click 1,1 | select 2,3 | click 2,3 | select 1,6 | click 1,6");

  // Pressed on one cell, let go over another: no click.
  Press(grid, Inside(grid, kX, 8));
  // The press on X selects row 8, but the release is over Y on the same row, a different cell, so
  // there is no cell click.
  Release(grid, Inside(grid, kY, 8));
  EXPECT_EQ(Log(), "select 1,8");
  EXPECT_EQ(SelectedRows(grid), "8");

  // A double click: its press changes nothing, its release clicks.
  DoubleClick(grid, Inside(grid, kX, 5));
  EXPECT_EQ(Log(), "select 1,5 | click 1,5 | double click | click 1,5");
  DoubleClick(grid, {30, 5});  // on the header
  // Neither press of a double click on the header selects a cell, clicks a cell or raises
  // OnDblClick.
  EXPECT_EQ(Log(), "");
}

// With no rows left, the point where row 2 would be lies below the rows, and clicking there logs
// nothing.
TEST_F(GridInteractionTest, ClicksBelowTheRowsOfAnEmptyGridSelectNothing) {
  grid.Clear();
  Click(grid, Inside(grid, kX, 2));
  EXPECT_EQ(Log(), "");
}

// OnKeyDown reports the row after the grid has already moved. Shift and Control come in as key
// presses of their own, so the handler leaves them out.
TEST_F(GridInteractionTest, KeysMoveTheGridBeforeOnKeyDownAndHandTheirShiftAndCtrlOn) {
  std::vector<std::string> seen;
  grid.OnKeyDown = [&](TCustomGridViewControl& sender, int& key, TShiftState) {
    // Records the key code with the row current at that moment, e.g. "40 at 3" for the first Down
    // from row 2.
    if (key != VK_SHIFT && key != VK_CONTROL) seen.push_back(std::to_string(key) + " at " + std::to_string(sender.CurrentRow()));
  };
  Click(grid, Inside(grid, kX, 2));
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(grid), "2 3 4");
  // Ctrl+Down adds row 5 to the selection without dropping 2 to 4; a plain Down then collapses it
  // to row 6.
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(grid), "2 3 4 5");
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(SelectedRows(grid), "6");
  EXPECT_EQ(seen, (std::vector<std::string>{"40 at 3", "40 at 4", "40 at 5", "40 at 6"}));

  QTest::keyClick(&grid, Qt::Key_End);
  EXPECT_EQ(grid.CurrentRow(), 29);
  // Going to the last row scrolls as far as the bar allows, so TopRow equals the bar's maximum.
  EXPECT_EQ(grid.TopRow(), grid.VertScrollBar().Max());
  // Shift+Home selects from row 29 back to row 0, all 30 rows, and scrolls back to the top.
  QTest::keyClick(&grid, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(grid.SelectedRowCount(), 30);
  EXPECT_EQ(grid.TopRow(), 0);
}

// Three rows fit in the grid, so PageDown stops at the last row, 2, instead of a full page further
// on, and PageUp returns to 0.
TEST_F(GridInteractionTest, PageDownWithFewerRowsThanFitGoesToTheLastRow) {
  grid.Clear();
  grid.AddRows(3);
  grid.SetCurrentRow(0);
  QTest::keyClick(&grid, Qt::Key_PageDown);
  EXPECT_EQ(grid.CurrentRow(), 2);
  QTest::keyClick(&grid, Qt::Key_PageUp);
  EXPECT_EQ(grid.CurrentRow(), 0);
}

// A delta of -120 is one notch down. Two halves of -60 add up: the first moves nothing and the
// second completes the notch, so downs counts 3 (-120, the second -60, the Ctrl notch) out of four
// down events. OnVerticalScroll fires only for real position changes: 1, 2, 1, 11.
TEST_F(GridInteractionTest, AWheelNotchScrollsOneRowAndAPageWithCtrl) {
  int downs = 0, ups = 0;
  std::vector<int> scrolls;
  grid.OnMouseWheelDown = [&](TCustomGridViewControl&, TShiftState, TPoint) { ++downs; };
  grid.OnMouseWheelUp = [&](TCustomGridViewControl&, TShiftState, TPoint) { ++ups; };
  grid.OnVerticalScroll = [&](TScrollView&, int position) { scrolls.push_back(position); };
  // The Ctrl notch moves TopRow from 1 to 11, ten rows, so the range must reach at least that far
  // or the step would be cut short at the end.
  ASSERT_GE(grid.VertScrollBar().Max(), 12);
  Wheel(grid, -120);
  EXPECT_EQ(grid.TopRow(), 1);
  Wheel(grid, -60);  // half a notch of a touchpad, then the other half
  EXPECT_EQ(grid.TopRow(), 1);
  Wheel(grid, -60);
  EXPECT_EQ(grid.TopRow(), 2);
  Wheel(grid, 120);
  EXPECT_EQ(grid.TopRow(), 1);
  Wheel(grid, -120, Qt::ControlModifier);
  EXPECT_EQ(grid.TopRow(), 11);
  EXPECT_EQ(downs, 3);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(scrolls, (std::vector<int>{1, 2, 1, 11}));
}

// While an editor is open, a wheel notch neither scrolls nor moves or closes the editor; EditCell
// stays label, row 1.
TEST_F(GridInteractionTest, TheWheelIsLeftAloneWhileAnEditorIsOpen) {
  grid.Columns().Items(kLabel).SetOptions(grid.Columns().Items(kLabel).Options() | coEditing);
  grid.BeginEdit(kLabel, 1, {});
  ASSERT_NE(grid.Editor(), nullptr);
  Wheel(grid, -120);
  EXPECT_EQ(grid.TopRow(), 0);
  EXPECT_EQ(grid.EditCell(), (TGridCoord{kLabel, 1}));
}

// The two sizing lines invert what the screen shows; the width follows the
// mouse but never goes below 8.
TEST_F(GridInteractionTest, ABorderDraggedTo3PixelsGivesEight) {
  // Collects the columns OnColumnResize reports; one drag must report kX exactly once.
  std::vector<int> resized;
  grid.OnColumnResize = [&](TCustomGridViewControl&, int col) { resized.push_back(col); };
  const TCustomColumn& column = grid.Columns().Items(kX);
  const int left = column.ColumnLeft();
  const int right = left + column.Width();
  // One pixel inside the right edge, at y 6 in the header, is where the mouse must show the split
  // cursor.
  const TPoint border{right - 1, 6};
  MoveTo(grid, border);
  EXPECT_TRUE(Shows(grid, crHorzSplit));

  // The probe sits on the old border within row 3's band; its colour before the press is what the
  // drawn line is compared against.
  const TPoint probe{right - 1, grid.CellRect(kX, 3).Top + 3};
  const TColor before = ScreenPixel(grid, probe);
  // The second sizing line is drawn just left of the column, at left - 1, so that pixel is
  // recorded too.
  const TColor leftBefore = ScreenPixel(grid, {left - 1, probe.Y});
  Press(grid, border);
  // XOR with 0xFFFFFF flips every bit of each colour channel, which is the inversion; QTRY waits
  // for the screen to update.
  QTRY_COMPARE(ScreenPixel(grid, probe), TColor(before ^ 0xFFFFFF));
  EXPECT_EQ(ScreenPixel(grid, {left - 1, probe.Y}), TColor(leftBefore ^ 0xFFFFFF));
  // Dragging to left + 3 would make the width 3. The minimum of 8 puts the line at left + 7
  // instead, and the probe regains its colour because the line has left the old border.
  MoveTo(grid, {left + 3, 6}, Qt::LeftButton);
  const TPoint smallest{left + 8 - 1, probe.Y};
  QTRY_COMPARE(ScreenPixel(grid, probe), before);  // the line left the old border
  // The line at left + 7 differs from its neighbour at left + 6, showing that it is drawn where
  // the 8-pixel width ends.
  EXPECT_NE(ScreenPixel(grid, smallest), ScreenPixel(grid, {left + 8 - 2, probe.Y}));
  Release(grid, {left + 3, 6});
  EXPECT_EQ(column.Width(), 8);
  EXPECT_EQ(resized, (std::vector<int>{kX}));
  // Once released, both lines are gone and the pixel left of the column shows its colour from
  // before the press.
  QTRY_COMPARE(ScreenPixel(grid, {left - 1, probe.Y}), leftBefore);
}

// A search column searched by typing: "ab" comes to the row starting "ABc"
// past one starting "Apple"; after a pause the typing starts anew.
TEST_F(GridInteractionTest, TypingAbFindsABcAndAPauseStartsANewSearch) {
  // The reference is taken before the unique_ptr is moved into the grid, because owned is empty
  // after the move; the test then drives the timer by hand.
  auto owned = std::make_unique<HandTimer>();
  HandTimer& timer = *owned;
  grid.SetSearchTimer(std::move(owned));
  // Only rows 0 to 3 get these texts; row 4 onward keep "P4" and so on. The matching ignores case:
  // "a" stops at "Apple" in row 1, and "ab" stops at "ABc" in row 2 before "abd".
  const char* texts[] = {"xyz", "Apple", "ABc", "abd"};
  for (int r = 0; r < 4; ++r) grid.SetCellText(kLabel, r, texts[r]);
  grid.Columns().Items(kLabel).SetOptions(grid.Columns().Items(kLabel).Options() | coSearchColumn);
  grid.SelectCell(kLabel, 0, 0);
  QTest::keyClick(&grid, Qt::Key_A);
  EXPECT_EQ(grid.CurrentRow(), 1);
  QTest::keyClick(&grid, Qt::Key_B);
  EXPECT_EQ(grid.CurrentRow(), 2);
  EXPECT_EQ(grid.SearchText(), "ab");
  EXPECT_TRUE(timer.Active());
  EXPECT_EQ(timer.Interval(), 500);
  // With no row starting "abx", the current row stays at 2.
  QTest::keyClick(&grid, Qt::Key_X);  // "abx" is nowhere
  EXPECT_EQ(grid.CurrentRow(), 2);
  // After the tick the search text is empty and the timer stops, so the next "x" starts a new
  // search and finds "xyz" in row 0. A search column without coEditing opens no editor.
  timer.Tick();
  EXPECT_FALSE(timer.Active());
  EXPECT_EQ(grid.SearchText(), "");
  QTest::keyClick(&grid, Qt::Key_X);
  EXPECT_EQ(grid.CurrentRow(), 0);
  EXPECT_EQ(grid.Editor(), nullptr);
}

// Without coSearchColumn, "a" does not move to "abc" in row 5. With both search and editing,
// typing opens the editor on label, row 0 instead of searching.
TEST_F(GridInteractionTest, TypingSearchesOnlyWithASearchColumnAndNeverWhereTheColumnEdits) {
  grid.SetCellText(kLabel, 5, "abc");
  grid.SelectCell(kLabel, 0, 0);
  QTest::keyClick(&grid, Qt::Key_A);
  EXPECT_EQ(grid.CurrentRow(), 0);
  TCustomColumn& label = grid.Columns().Items(kLabel);
  label.SetOptions(label.Options() | coSearchColumn | coEditing);
  QTest::keyClick(&grid, Qt::Key_A);
  EXPECT_EQ(grid.CurrentRow(), 0);
  EXPECT_EQ(grid.EditCell(), (TGridCoord{kLabel, 0}));
}

// The first header click sorts nothing but still fires OnHeaderClick, which makes the five
// entries: one unsorted click, three sorting clicks and the right click.
TEST_F(GridInteractionTest, HeaderClicksSortOnlyColumnsThatCanSortAndTurnTheOrder) {
  std::vector<int> clicks;
  grid.OnHeaderClick = [&](TCustomGridViewControl&, int col) { clicks.push_back(col); };
  TCustomColumn& label = grid.Columns().Items(kLabel);
  const TPoint header{label.ColumnLeft() + 10, 6};
  Click(grid, header);
  EXPECT_FALSE(label.Sorted()) << "the data tables' columns do not sort";
  label.SetOptions(label.Options() | coCanSort);
  const TSortKind expected[] = {skAscending, skDescending, skAscending};
  // With coCanSort, each left click on the header switches the order, starting ascending:
  // ascending, descending, ascending.
  for (TSortKind kind : expected) {
    Click(grid, header);
    EXPECT_TRUE(label.Sorted());
    EXPECT_EQ(label.SortKind(), kind);
  }
  // After the last, ascending click, "P0" and "P1" are still the first two labels.
  EXPECT_EQ(grid.GetCellText(kLabel, 0), "P0");
  EXPECT_EQ(grid.GetCellText(kLabel, 1), "P1");
  // A right click reports the header click but leaves the sort kind unchanged.
  Click(grid, header, Qt::RightButton);  // clicks, sorts not
  EXPECT_EQ(label.SortKind(), skAscending);
  EXPECT_EQ(clicks, (std::vector<int>{kLabel, kLabel, kLabel, kLabel, kLabel}));
}

// Hovering a header makes it hot. Moving straight into the rows, or a Leave event sent to the
// viewport, clears the hot look, and the Leave also restores the default cursor.
TEST_F(GridInteractionTest, LeavingAndDeactivationEndTheHoverLookAndEveryPress) {
  const TCustomColumn& x = grid.Columns().Items(kX);
  MoveTo(grid, {x.ColumnLeft() + 10, 6});
  EXPECT_TRUE(grid.HeaderHot(x));
  // Straight from the header into the rows.
  MoveTo(grid, Inside(grid, kX, 0));
  EXPECT_FALSE(grid.HeaderHot(x));
  MoveTo(grid, {x.ColumnLeft() + 10, 6});
  EXPECT_TRUE(grid.HeaderHot(x));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(grid.viewport(), &leave);
  EXPECT_FALSE(grid.HeaderHot(x));
  EXPECT_TRUE(Shows(grid, crDefault));

  TCustomColumn& label = grid.Columns().Items(kLabel);
  label.SetOptions(label.Options() | coCanClick);
  Click(grid, Inside(grid, kX, 3));
  Press(grid, {label.ColumnLeft() + 10, 6});
  EXPECT_TRUE(grid.HeaderPressed(label));
  // An empty TGridCoord means no cell: a press on a clickable header is not a cell press.
  EXPECT_EQ(grid.MouseDownCell(), TGridCoord{});
  Click(grid, Inside(grid, kX, 3));
  Press(grid, Inside(grid, kX, 4));
  EXPECT_EQ(grid.MouseDownCell(), (TGridCoord{kX, 4}));
  // Deactivating the application forgets the cell press, so the later release over the same cell
  // makes no "click 1,4".
  emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_EQ(grid.MouseDownCell(), TGridCoord{});
  Release(grid, Inside(grid, kX, 4));
  EXPECT_EQ(Log().find("click 1,4"), std::string::npos);
}

// A press the grid does not act on still starts a new click: its release
// never makes a cell click of an earlier press.
TEST_F(GridInteractionTest, OnlyAPressOnTheSameCellMakesItsReleaseACellClick) {
  // Each case first clicks row 2 and then presses elsewhere with a button the grid does not act
  // on. If the earlier press were still held, the release over row 2 would be logged as its cell
  // click. The cases run one after another on the same grid.
  struct Case {
    const char* what;
    Qt::MouseButton button;
    Qt::KeyboardModifiers lastClick;
  };
  const Case cases[] = {
      {"a middle press", Qt::MiddleButton, {}},
      {"a right press kept off a multi-selection", Qt::RightButton, Qt::ControlModifier},
  };
  for (const Case& c : cases) {
    Click(grid, Inside(grid, kX, 2), Qt::LeftButton, c.lastClick);
    Log();
    Press(grid, Inside(grid, kX, 6), c.button);
    Release(grid, Inside(grid, kX, 2), c.button);
    EXPECT_EQ(Log(), "") << c.what;
  }
}

// A column being sized when the mouse is taken away keeps its width; the
// release that comes later sizes nothing.
TEST_F(GridInteractionTest, SizingEndsWithoutAWidthWhenItsReleaseIsLost) {
  // Each interruption comes after a 30-pixel drag from the border and before the release at the
  // same spot; the column's width must stay what it was before the press.
  struct Case {
    const char* what;
    std::function<void()> interruption;
  };
  const Case cases[] = {
      {"the program deactivated", [] { emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive); }},
      {"a move without the button", [this] { MoveTo(grid, {5, 6}); }},
  };
  TCustomColumn& column = grid.Columns().Items(kX);
  for (const Case& c : cases) {
    // Width and border are read again on each pass, so the second case starts from whatever the
    // first one left.
    const int width = column.Width();
    const TPoint border{column.ColumnLeft() + width - 1, 6};
    Press(grid, border);
    MoveTo(grid, {border.X + 30, 6}, Qt::LeftButton);
    c.interruption();
    Release(grid, {border.X + 30, 6});
    EXPECT_EQ(column.Width(), width) << c.what;
  }
}

// The plain mouse and key events reach their handlers: a press after the
// grid selected, a release before it clicks, OnClick last; a held key lets
// go once.
TEST_F(GridInteractionTest, TheMouseAndKeyEventsReachTheirHandlersAroundTheGridsOwn) {
  // Names looked up by the TMouseButton value each handler receives.
  const char* buttons[] = {"left", "right", "middle"};
  // ssDouble in the shift state marks the second press of a double click, as logged in "down left
  // double".
  grid.OnMouseDown = [&](TCustomGridViewControl&, TMouseButton b, TShiftState shift, int x, int y) {
    log.push_back(std::string("down ") + buttons[b] + ((shift & ssDouble) ? " double" : "") + " at " + Coord(x, y));
  };
  grid.OnMouseUp = [&](TCustomGridViewControl&, TMouseButton b, TShiftState, int x, int y) {
    log.push_back(std::string("up ") + buttons[b] + " at " + Coord(x, y));
  };
  grid.OnMouseMove = [&](TCustomGridViewControl&, TShiftState shift, int x, int y) {
    // ssLeft in the shift state means the left button is held during the move, logged as
    // "dragging".
    log.push_back(std::string("move") + ((shift & ssLeft) ? " dragging" : "") + " to " + Coord(x, y));
  };
  grid.OnClick = [&](TCustomGridViewControl& sender) {
    log.push_back("OnClick at row " + std::to_string(sender.CurrentRow()));
  };
  grid.OnKeyUp = [&](TCustomGridViewControl&, int& key, TShiftState) { log.push_back("key up " + std::to_string(key)); };
  const TPoint cell = Inside(grid, kX, 2);
  const std::string at = " at " + Coord(cell.X, cell.Y);

  Click(grid, cell);
  // The grid selects before OnMouseDown runs, and OnMouseUp runs before the cell click; OnClick
  // comes last. A right click gives no OnClick.
  EXPECT_EQ(Log(), "select 1,2 | down left" + at + " | up left" + at + " | click 1,2 | OnClick at row 2");
  Click(grid, Inside(grid, kX, 4), Qt::RightButton);
  EXPECT_EQ(Log(), "select 1,4 | down right at " + Coord(Inside(grid, kX, 4).X, Inside(grid, kX, 4).Y) +
                       " | up right at " + Coord(Inside(grid, kX, 4).X, Inside(grid, kX, 4).Y) + " | click 1,4");
  DoubleClick(grid, cell);
  EXPECT_EQ(Log(), "select 1,2 | down left" + at + " | up left" + at + " | click 1,2 | OnClick at row 2" +
                       " | double click | down left double" + at + " | up left" + at + " | click 1,2");
  MoveTo(grid, {30, 60}, Qt::LeftButton);
  EXPECT_EQ(Log(), "move dragging to 30,60");
  // Released outside the grid, a press is no click.
  Press(grid, cell);
  // A release at x = -5 is outside the grid, so the press makes no OnClick; Log() also drains the
  // select of that press.
  Release(grid, {-5, cell.Y});
  EXPECT_EQ(Log().find("OnClick"), std::string::npos);

  QTest::keyPress(&grid, Qt::Key_Down);
  // The final true marks an auto-repeat release; the grid ignores it, so only the real release
  // logs "key up", once.
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&grid, &repeat);
  QTest::keyRelease(&grid, Qt::Key_Down);
  EXPECT_EQ(Log(), "select 1,3 | key up 40");
}

// Left, Right and Enter moving sideways go to the nearest visible column
// in display order, and nowhere at either end.
TEST(GridSideways, MovesSkipHiddenColumnsAndFollowTheDisplayOrder) {
  // hideX hides the X column; yBeforeX moves Y right after the label in display order; from and to
  // are column indices; direction applies to Enter.
  struct Case {
    const char* what;
    bool hideX;
    bool yBeforeX;  // moved there by the user
    int from;
    Qt::Key key;
    TSelectionMoveDirection direction;
    int to;
  };
  // Index of the table's last column, where Right must stay.
  const int last = VerticesTable.ColumnCount() - 1;
  const Case cases[] = {
      {"Right past a hidden column", true, false, kLabel, Qt::Key_Right, mdDown, kY},
      {"Left past a hidden column", true, false, kY, Qt::Key_Left, mdDown, kLabel},
      {"Right to a column moved forward", false, true, kLabel, Qt::Key_Right, mdDown, kY},
      {"Right from a column moved forward", false, true, kY, Qt::Key_Right, mdDown, kX},
      {"Left at the first column", false, false, kLabel, Qt::Key_Left, mdDown, kLabel},
      {"Right at the last column", false, false, last, Qt::Key_Right, mdDown, last},
      {"Enter with mdRight past a hidden column", true, false, kLabel, Qt::Key_Return, mdRight, kY},
      {"Enter with mdLeft in display order", false, true, kX, Qt::Key_Return, mdLeft, kY},
      {"Enter with mdLeft at the first column", false, false, kLabel, Qt::Key_Return, mdLeft, kLabel},
  };
  for (const Case& c : cases) {
    TGridView grid;
    SetUpAsDataTable(grid, VerticesTable);
    grid.SetWantReturns(true);
    grid.SetSelectionMoveDirection(c.direction);
    grid.AddRows(5);
    grid.Columns().Items(kX).SetVisible(!c.hideX);
    // Takes Y from its current display place to place 1, next to the label.
    if (c.yBeforeX) grid.Columns().Move(grid.Columns().PlaceOf(grid.Columns().Items(kY)), 1);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.SelectCell(c.from, 2, 0);
    QTest::keyClick(&grid, c.key);
    EXPECT_EQ(grid.CurrentCol(), c.to) << c.what;
    // Sideways moves, Enter included, leave the current row at 2.
    EXPECT_EQ(grid.CurrentRow(), 2) << c.what;
  }
}

// The hint is found by its object name. It shows the whole cut text with its top-left at the
// cell's top-left in screen coordinates, hides over text that fits, and also hides on a key press.
// Cells of X show X's hand cursor.
TEST_F(GridInteractionTest, ACutTextShowsWholeInAHintOverItsCellAndCellsShowTheirColumnsCursor) {
  grid.SetCellText(kLabel, 2, "A label far too long for its column");
  grid.Columns().Items(kX).SetCursor(crHandPoint);
  auto* hint = grid.findChild<THintWindow*>("TextFitHint");
  ASSERT_NE(hint, nullptr);
  MoveTo(grid, Inside(grid, kLabel, 2));
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->Text(), "A label far too long for its column");
  const TRect cell = grid.CellRect(kLabel, 2);
  EXPECT_EQ(hint->pos(), grid.viewport()->mapToGlobal(QPoint(cell.Left, cell.Top)));
  MoveTo(grid, Inside(grid, kLabel, 1));  // "P1" fits
  EXPECT_FALSE(hint->isVisible());
  MoveTo(grid, Inside(grid, kX, 1));
  EXPECT_TRUE(Shows(grid, crHandPoint));
  MoveTo(grid, Inside(grid, kLabel, 2));
  ASSERT_TRUE(hint->isVisible());
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_FALSE(hint->isVisible());
}

TEST_F(GridInteractionTest, ACutHeaderShowsWholeInAHintOverItsCaption) {
  TCustomColumn& label = grid.Columns().Items(kLabel);
  label.SetWidth(16);  // "Label" is cut
  auto* hint = grid.findChild<THintWindow*>("TextFitHint");
  ASSERT_NE(hint, nullptr);
  const int headerMiddle = grid.HeaderSize() / 2;
  // Subtracting the scroll position turns the column's left into a viewport x, the frame the mouse
  // points use.
  const int labelLeft = label.ColumnLeft() - grid.HorzScrollBar().Position();
  MoveTo(grid, {labelLeft + 6, headerMiddle});
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->Text(), "Label");
  // The hint starts where the caption is drawn in the header, at its top, mapped to the screen.
  EXPECT_EQ(hint->pos(), grid.viewport()->mapToGlobal(QPoint(labelLeft + grid.HeaderCaptionLeft(label), 0)));

  const TCustomColumn& x = grid.Columns().Items(kX);
  MoveTo(grid, {x.ColumnLeft() - grid.HorzScrollBar().Position() + 30, headerMiddle});
  EXPECT_FALSE(hint->isVisible()) << "\"X\" shows whole";
  MoveTo(grid, {labelLeft + 6, headerMiddle});
  ASSERT_TRUE(hint->isVisible());
  MoveTo(grid, Inside(grid, kX, 1));
  EXPECT_FALSE(hint->isVisible()) << "gone over a cell that fits";
}

// Fitted, a column shows its header and its typical text whole and keeps
// that as its least width; the last column fills the grid's right side.
TEST_F(GridInteractionTest, FittedColumnsShowTheirHeadersAndTypicalTextsWhole) {
  // Starting widths, one per column; before keeps each width as the column took it, which is the
  // least MinWidth may be after fitting.
  const int layout[] = {44, 57, 57, 57, 19, 32};
  std::vector<int> before;
  for (int c = 0; c < grid.Columns().Count(); ++c) {
    grid.Columns().Items(c).SetWidth(layout[c]);
    before.push_back(grid.Columns().Items(c).Width());
  }
  const TCustomColumn& x = grid.Columns().Items(kX);
  const TCustomColumn& colour = grid.Columns().Items(VertexColorColumn);
  const QFontMetrics metrics(x.Font());
  // Preconditions: the starting layout cuts the colour header "C" and the number "-10.000000" in
  // X, so fitting has real widening to do.
  ASSERT_GT(metrics.horizontalAdvance("C"), colour.Width() - grid.HeaderCaptionLeft(colour))
      << "the layout's width cuts \"C\"";
  ASSERT_GT(metrics.horizontalAdvance("-10.000000") + TCustomGridView::kCellTextMargin, x.Width());

  // A typical text per column; the empty ones leave only the header to fit.
  const QStringList typical{"", "-10.000000", "-10.000000", "-10.000000", "", ""};
  FitColumns(grid, typical);
  for (int c = 0; c < grid.Columns().Count(); ++c) {
    const TCustomColumn& column = grid.Columns().Items(c);
    SCOPED_TRACE(column.Header().Caption().toStdString());
    EXPECT_LE(metrics.horizontalAdvance(column.Header().Caption()), column.Width() - grid.HeaderCaptionLeft(column));
    // MinWidth never drops below the starting width: a column that already fits keeps its laid-out
    // width as its minimum, and one that was too narrow takes its fitting width.
    EXPECT_EQ(column.MinWidth(), std::max(before[static_cast<std::size_t>(c)], FittingWidth(grid, column, typical[c])));
  }
  EXPECT_LE(metrics.horizontalAdvance("-10.000000") + TCustomGridView::kCellTextMargin, x.Width());
  const TCustomColumn& last = grid.Columns().Items(VertexLayerColumn);
  // The last column's right edge meets the grid's available width, and it meets it again after the
  // grid is resized to 600.
  EXPECT_EQ(last.ColumnLeft() + last.Width(), grid.Geometry().AvailableWidth()) << "the last column stretches";
  grid.resize(600, 200);
  EXPECT_EQ(last.ColumnLeft() + last.Width(), grid.Geometry().AvailableWidth()) << "and follows the grid";
}

TEST_F(GridInteractionTest, TheFooterTheInputRowAndTheIndicatorTakeTheirClicks) {
  grid.SetOptions(grid.Options() | goFooter | goInput | goIndicator);
  std::vector<int> footers;
  grid.OnFooterClick = [&](TCustomGridViewControl&, int col) { footers.push_back(col); };
  const TCustomColumn& x = grid.Columns().Items(kX);
  const int xLeft = x.ColumnLeft() - grid.HorzScrollBar().Position();
  // A click in the footer under X reports column X to OnFooterClick.
  Click(grid, {xLeft + 10, grid.Geometry().FooterRect().Top + 5});
  EXPECT_EQ(footers, std::vector<int>{kX});

  Click(grid, Inside(grid, kX, 1));
  const TRect row3 = grid.Geometry().RowRect(3);
  // x = 5 lies in the indicator strip on row 3's band, where the indicator selection cursor shows.
  MoveTo(grid, {5, row3.Top + 4});
  EXPECT_TRUE(Shows(grid, crIndicatorSelect));
  // Shift in the indicator extends from the row 1 click to row 3 and keeps X as the current
  // column.
  Click(grid, {5, row3.Top + 4}, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(grid), "1 2 3");
  EXPECT_EQ(grid.CurrentCol(), kX);

  // A click in the input row under X makes the input row active on column X with its editor
  // visible.
  Click(grid, {xLeft + 10, grid.Geometry().InputRect().Top + 5});
  EXPECT_TRUE(grid.InputRowActive());
  EXPECT_EQ(grid.InputColumn(), kX);
  ASSERT_NE(grid.Editor(), nullptr);
  EXPECT_TRUE(grid.Editor()->isVisible());
}

// Enter never reaches a dialog's default button: the grid swallows it, or
// moves the current cell with WantReturns; Escape is left to the dialog.
TEST(GridEnter, EnterStaysWithTheGridAndEscapeGoesToTheDialog) {
  QDialog dialog;
  QPushButton ok(QStringLiteral("OK"), &dialog);
  ok.setDefault(true);
  int clicked = 0;
  QObject::connect(&ok, &QPushButton::clicked, [&] { ++clicked; });
  TGridView grid(&dialog);
  grid.Columns().Add(std::make_unique<TTextualColumn>());
  grid.AddRows(5);
  std::vector<int> keys;
  grid.OnKeyDown = [&](TCustomGridViewControl&, int& key, TShiftState) { keys.push_back(key); };
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  grid.setFocus();
  QTRY_VERIFY(grid.Focused());
  grid.SetCurrentRow(1);
  struct Case {
    bool wantReturns;
    TSelectionMoveDirection direction;
    int row;
  };
  // The cases run in order on the same grid, so each starts on the row the previous one left:
  // without WantReturns row 1 stays; mdDown goes to 2; mdNone stays at 2; mdUp returns to 1.
  const Case cases[] = {{false, mdDown, 1}, {true, mdDown, 2}, {true, mdNone, 2}, {true, mdUp, 1}};
  for (const Case& c : cases) {
    grid.SetWantReturns(c.wantReturns);
    grid.SetSelectionMoveDirection(c.direction);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.CurrentRow(), c.row) << c.wantReturns << " " << int(c.direction);
  }
  // OnKeyDown sees Enter on all four presses, also when the grid does not move, and the default
  // button is never clicked.
  EXPECT_EQ(keys, (std::vector<int>(4, VK_RETURN)));
  EXPECT_EQ(clicked, 0);
  EXPECT_TRUE(dialog.isVisible());
  // Escape is not taken by the grid, so it reaches the dialog, which hides.
  QTest::keyClick(&grid, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

// A window whose key router offers Enter to its controls, with a default
// button.
TEST(GridEnter, ARoutedEnterIsTheFocusedGridsAndNoOtherControls) {
  QWidget window;
  TGridView grid(&window);
  grid.Columns().Add(std::make_unique<TTextualColumn>());
  grid.AddRows(5);
  grid.SetWantReturns(true);
  QLineEdit edit(&window);
  edit.move(0, 160);
  DefaultButton button(&window);
  // Installs the router on the window so that Enter is offered to the focused control before the
  // default button gets it.
  KeyRouter::Install(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  grid.setFocus();
  QTRY_VERIFY(grid.Focused());
  // The key goes to whatever has the focus, as real typing would, so it takes the router's path.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(grid.CurrentRow(), 1);
  EXPECT_EQ(button.clicks, 0);
  edit.setFocus();
  QTRY_VERIFY(edit.hasFocus());
  QTest::keyClick(&edit, Qt::Key_Return);
  // From the line edit Enter falls through to the default button, once, and the grid's row stays
  // 1.
  EXPECT_EQ(button.clicks, 1);
  EXPECT_EQ(grid.CurrentRow(), 1);
}

}  // namespace
