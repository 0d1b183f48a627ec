// Editing in place as a user meets it under the virtual X server: check
// boxes clicked, cells typed into and left by Enter, Escape, the arrows and
// the focus, what closes an editor without writing, and the input row.
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/gridview/DataTableGrid.h"
#include "gridview/editors/CellEditor.h"
#include "tests/gridview/GridMouseInput.h"

namespace {

using namespace grid_input;

constexpr int kNumber = 0, kVisible = 1, kName = 2;

std::string Coord(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }

// The layer table of the main window, its names editable, beside another
// control of the same window; five layers, the even ones visible, the third
// current. Every grid event is logged.
struct LayerWindow {
  LayerWindow() {
    SetUpAsDataTable(grid, LayersTable);
    TCustomColumn& name = grid.Columns().Items(kName);
    name.SetOptions(name.Options() | coEditing);
    name.SetWidth(120);
    grid.setGeometry(0, 0, 300, 170);
    other.setGeometry(0, 180, 100, 20);
    grid.AddRows(5);
    for (int row = 0; row < 5; ++row) {
      grid.SetCellText(kName, row, "Layer " + std::to_string(row + 1));
      grid.CellObject(kVisible, row).SetAsBoolean(row % 2 == 0);
    }
    grid.SetCurrentRow(2);
    grid.OnDeselectCell = [this](TCustomGridViewControl&, int c, int r) { Log("deselect " + Coord(c, r)); };
    grid.OnSelectCell = [this](TCustomGridViewControl&, int c, int r) { Log("select " + Coord(c, r)); };
    grid.OnCellClick = [this](TCustomGridViewControl&, int c, int r) { Log("click " + Coord(c, r)); };
    grid.OnBeforeEdit = [this](TCustomGridViewControl&, int c, int r, bool& accept) {
      Log("before " + Coord(c, r));
      accept = acceptBefore;
    };
    grid.OnEditAccept = [this](TCustomGridViewControl&, int c, int r, const std::string& value, bool& accept) {
      Log("accept " + Coord(c, r) + " " + value);
      accept = acceptEdit;
      if (onAccept) onAccept();
    };
    grid.OnChange = [this](TCustomGridViewControl&, int c, int r) { Log("change " + Coord(c, r)); };
    grid.OnAfterEdit = [this](TCustomGridViewControl&, int c, int r, const std::string& value) {
      Log("after " + Coord(c, r) + " " + value);
    };
    grid.OnEdit = [this](TCustomGridViewControl&, int c, int r, const std::string& value) {
      Log("edit " + Coord(c, r) + " " + value);
    };
    grid.OnEnter = [this](TCustomGridViewControl&) { Log("enter"); };
    grid.OnExit = [this](TCustomGridViewControl&) { Log("exit"); };
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    grid.setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.Focused(); }));
    events.clear();
  }
  void Log(const std::string& entry) { events.push_back(entry); }
  std::string Events() {
    std::string text;
    for (const std::string& entry : events) text += (text.empty() ? "" : " | ") + entry;
    events.clear();
    return text;
  }
  // Each character to whatever has the focus, as typing does.
  void Type(const QString& text) {
    for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  std::string Name(int row) { return grid.GetCellText(kName, row); }
  bool Visible(int row) { return grid.CellObject(kVisible, row).GetAsBoolean(); }
  // The check box of the row as it is drawn and as its clicks hit it.
  TRect Box(int row) {
    return PlaceCheckBox(InflateRect(grid.CellRect(kVisible, row), 1, 1), grid.Columns().Items(kVisible));
  }

  QWidget window;
  TGridView grid{&window};
  QLineEdit other{&window};
  std::vector<std::string> events;
  bool acceptBefore = true;
  bool acceptEdit = true;
  std::function<void()> onAccept;
};

TEST(GridEditing, ACheckBoxClickFiresItsEventsInOrderAndTogglesOnlyOnItsBoxWhenAllowed) {
  struct Case {
    const char* what;
    bool acceptBefore;
    int dx;  // from the box's left edge
    Qt::KeyboardModifiers modifiers;
    std::string events;
    bool visible;
  };
  const std::string pressed = "deselect 0,2 | select 1,3 | click 1,3";
  const Case cases[] = {
      {"accepted", true, 5, {}, pressed + " | before 1,3 | accept 1,3 True | change 1,3 | after 1,3 True", true},
      {"OnBeforeEdit refuses", false, 5, {}, pressed + " | before 1,3", false},
      {"one pixel left of the box", true, -1, {}, pressed + " | before 1,3", false},
      {"the box's first pixel", true, 0, {}, pressed + " | before 1,3 | accept 1,3 True | change 1,3 | after 1,3 True",
       true},
      {"with Ctrl, a multi-selection", true, 5, Qt::ControlModifier, pressed, false},
  };
  for (const Case& c : cases) {
    LayerWindow layers;
    layers.acceptBefore = c.acceptBefore;
    const TRect box = layers.Box(3);
    Click(layers.grid, {box.Left + c.dx, box.Top + 5}, Qt::LeftButton, c.modifiers);
    EXPECT_EQ(layers.Events(), c.events) << c.what;
    EXPECT_EQ(layers.Visible(3), c.visible) << c.what;
  }
}

TEST(GridEditing, ADoubleClickOnACheckBoxTogglesItTwiceAndSpaceTogglesTheCurrentOne) {
  LayerWindow layers;
  const TRect box = layers.Box(1);
  DoubleClick(layers.grid, {box.Left + 5, box.Top + 5});
  EXPECT_FALSE(layers.Visible(1));
  EXPECT_EQ(layers.Events(),
            "deselect 0,2 | select 1,1 | click 1,1 | before 1,1 | accept 1,1 True | change 1,1 | after 1,1 True"
            " | click 1,1 | before 1,1 | accept 1,1 False | change 1,1 | after 1,1 False");
  layers.Key(Qt::Key_Space);
  EXPECT_TRUE(layers.Visible(1));
  EXPECT_EQ(layers.Events(), "before 1,1 | accept 1,1 True | change 1,1 | after 1,1 True");
}

TEST(GridEditing, CommittingWritesOnlyAChangedAcceptedTextIntoARowThatStillExists) {
  struct Case {
    const char* what;
    int row;
    std::string text;
    bool acceptEdit;
    bool deleteRow;
    bool written;
    std::string events;
  };
  const Case cases[] = {
      {"unchanged", 1, "Layer 2", true, false, false, ""},
      {"changed", 1, "Stones", true, false, true, "accept 2,1 Stones | change 2,1 | after 2,1 Stones"},
      {"refused", 1, "Stones", false, false, false, "accept 2,1 Stones"},
      {"its row deleted meanwhile", 4, "Stones", true, true, false, "accept 2,4 Stones"},
  };
  for (const Case& c : cases) {
    LayerWindow layers;
    layers.acceptEdit = c.acceptEdit;
    if (c.deleteRow) layers.onAccept = [&] { layers.grid.DeleteRow(c.row); };
    layers.grid.BeginEdit(kName, c.row, QString::fromStdString(c.text));
    ASSERT_NE(layers.grid.Editor(), nullptr) << c.what;
    layers.events.clear();
    EXPECT_EQ(layers.grid.CommitEdit(), c.written) << c.what;
    EXPECT_EQ(layers.Events(), c.events) << c.what;
    if (c.row < layers.grid.RowCount()) {
      EXPECT_EQ(layers.Name(c.row), c.written ? c.text : "Layer " + std::to_string(c.row + 1)) << c.what;
    }
  }
}

TEST(GridEditing, TypingOpensTheEditorAndEnterEscapeAnArrowOrLeavingTheGridEndIt) {
  LayerWindow layers;
  TGridView& grid = layers.grid;
  grid.SetSelectionMoveDirection(mdDown);
  grid.SelectCell(kName, 1, 0);
  layers.events.clear();
  layers.Type("xy");
  EXPECT_EQ(layers.Events(), "before 2,1 | edit 2,1 x | edit 2,1 xy");
  TCellEditor* editor = grid.Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->GetAsText(), "xy");
  EXPECT_EQ(grid.EditCell(), (TGridCoord{kName, 1}));

  layers.Key(Qt::Key_Escape);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(layers.Name(1), "Layer 2");
  EXPECT_TRUE(grid.hasFocus());
  EXPECT_TRUE(layers.window.isVisible());

  layers.Type("ab");
  layers.Key(Qt::Key_Return);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(layers.Name(1), "ab");
  EXPECT_EQ(grid.CurrentRow(), 2);
  EXPECT_TRUE(grid.hasFocus());

  // Left and right move the caret; down writes the text and moves on.
  layers.Type("q");
  layers.Key(Qt::Key_Left);
  layers.Type("p");
  layers.Key(Qt::Key_Right);
  layers.Type("r");
  ASSERT_EQ(grid.Editor(), editor);
  EXPECT_EQ(editor->GetAsText(), "pqr");
  layers.Key(Qt::Key_Down);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(layers.Name(2), "pqr");
  EXPECT_EQ(grid.CurrentRow(), 3);
  EXPECT_TRUE(grid.hasFocus());
  layers.Type("s");
  layers.Key(Qt::Key_Up);
  EXPECT_EQ(layers.Name(3), "s");
  EXPECT_EQ(grid.CurrentRow(), 2);
  layers.Key(Qt::Key_Down);

  layers.Type("zz");
  layers.events.clear();
  layers.other.setFocus();
  QTRY_VERIFY(layers.other.hasFocus());
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(layers.Name(3), "zz");
  EXPECT_EQ(layers.Events(), "accept 2,3 zz | change 2,3 | after 2,3 zz | exit");
  grid.setFocus();
  QTRY_VERIFY(grid.Focused());
  EXPECT_EQ(layers.Events(), "enter");
}

TEST(GridEditing, AClickOnTheCurrentCellOfAnEditableColumnOpensItsEditorWithTheTextSelected) {
  LayerWindow layers;
  Click(layers.grid, Inside(layers.grid, kName, 0));
  ASSERT_NE(layers.grid.Editor(), nullptr);
  EXPECT_EQ(layers.grid.EditCell(), (TGridCoord{kName, 0}));
  EXPECT_EQ(layers.grid.Editor()->selectedText(), "Layer 1");
  Click(layers.grid, Inside(layers.grid, kName, 4));
  EXPECT_EQ(layers.grid.EditCell(), (TGridCoord{kName, 4}));
  EXPECT_EQ(layers.Name(0), "Layer 1");
}

// A scroll or a resize takes the cell away from the editor: the typed text
// is written, as when the focus leaves. Row changes drop it, their rows
// being no longer where the editor was opened.
TEST(GridEditing, ScrollingAndResizingWriteTheEditorRowChangesCloseItWithoutWriting) {
  struct Case {
    const char* what;
    std::function<void(TGridView&)> action;
    bool written;
  };
  const Case cases[] = {
      {"a scroll", [](TGridView& g) { g.ScrollMessage(sbVertical, TScrollCode::LineDown); }, true},
      {"a horizontal scroll", [](TGridView& g) { g.ScrollMessage(sbHorizontal, TScrollCode::LineDown); }, true},
      {"a resize", [](TGridView& g) { g.resize(g.width() + 10, g.height()); }, true},
      {"rows bringing up the vertical bar", [](TGridView& g) { g.AddRows(20); }, true},
      {"Clear", [](TGridView& g) { g.Clear(); }, false},
      {"DeleteRow", [](TGridView& g) { g.DeleteRow(0); }, false},
      {"InsertRow", [](TGridView& g) { g.InsertRow(0); }, false},
      {"MoveRow", [](TGridView& g) { g.MoveRow(0, 4); }, false},
  };
  for (const Case& c : cases) {
    LayerWindow layers;
    layers.grid.BeginEdit(kName, 1, "typed");
    ASSERT_NE(layers.grid.Editor(), nullptr);
    layers.events.clear();
    c.action(layers.grid);
    EXPECT_EQ(layers.grid.Editor(), nullptr) << c.what;
    EXPECT_EQ(layers.grid.EditCell(), TGridCoord{}) << c.what;
    if (c.written) {
      EXPECT_EQ(layers.Name(1), "typed") << c.what;
      EXPECT_EQ(layers.Events(), "accept 2,1 typed | change 2,1 | after 2,1 typed") << c.what;
    } else {
      for (int row = 0; row < layers.grid.RowCount(); ++row) EXPECT_NE(layers.Name(row), "typed") << c.what;
      EXPECT_EQ(layers.Events().find("accept"), std::string::npos) << c.what;
    }
  }
}

// Twenty rows of one wide column in a small grid with an indicator.
struct WideGrid {
  WideGrid() {
    grid.SetOptions(goHeader | goGrid | goIndicator);
    auto column = std::make_unique<TTextualColumn>();
    column->SetOptions(column->Options() | coEditing);
    column->SetWidth(400);
    grid.Columns().Add(std::move(column));
    grid.resize(200, 150);
    grid.AddRows(20);
    grid.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
  }
  TGridView grid;
};

// Scrolled so that the cell starts under the indicator column, the editor
// starts where the data area does.
TEST(GridEditing, TheEditorNeverReachesOverTheIndicator) {
  WideGrid wide;
  TGridView& grid = wide.grid;
  grid.BeginEdit(0, 1, {});
  TCellEditor* editor = grid.Editor();
  ASSERT_NE(editor, nullptr);
  TRect cell = grid.CellRect(0, 1);
  EXPECT_EQ(editor->geometry(), QRect(cell.Left + 1, cell.Top + 1, cell.Width() - 2, cell.Height() - 2));

  grid.HorzScrollBar().SetPosition(30);
  grid.SetRowSize(grid.RowSize() + 2);
  ASSERT_EQ(grid.Editor(), editor);
  cell = grid.CellRect(0, 1);
  ASSERT_LT(cell.Left, TGridGeometry::kIndicatorWidth);
  EXPECT_EQ(editor->geometry().left(), TGridGeometry::kIndicatorWidth);
  EXPECT_EQ(editor->geometry().right(), cell.Right - 2);
}

// Typing into a current cell scrolled out of sight brings it into view, so
// that no character goes unseen or astray; a cell carried out of sight
// while edited has its text written.
TEST(GridEditing, TheEditedCellIsAlwaysInSight) {
  struct Case {
    const char* what;
    int row;
    int top;
    int horizontal;
  };
  const Case cases[] = {
      {"above the view", 1, 10, 0},
      {"below the view", 18, 0, 0},
      {"left of the view", 3, 0, 300},
  };
  for (const Case& c : cases) {
    WideGrid wide;
    TGridView& grid = wide.grid;
    grid.SetCurrentRow(c.row);
    grid.VertScrollBar().SetPosition(c.top);
    grid.HorzScrollBar().SetPosition(c.horizontal);
    for (char ch : std::string("abc")) QTest::keyClick(QApplication::focusWidget(), ch);
    TCellEditor* editor = grid.Editor();
    ASSERT_NE(editor, nullptr) << c.what;
    EXPECT_EQ(editor->GetAsText(), "abc") << c.what;
    EXPECT_TRUE(editor->isVisible()) << c.what;
    EXPECT_TRUE(grid.viewport()->rect().contains(editor->geometry().topLeft())) << c.what;
    EXPECT_GE(editor->geometry().top(), grid.Geometry().DataArea().Top) << c.what;
    EXPECT_GE(editor->geometry().left(), TGridGeometry::kIndicatorWidth) << c.what;
  }

  WideGrid wide;
  TGridView& grid = wide.grid;
  grid.BeginEdit(0, 2, "typed");
  ASSERT_NE(grid.Editor(), nullptr);
  grid.VertScrollBar().SetPosition(5);
  grid.SetRowSize(grid.RowSize() + 2);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(grid.GetCellText(0, 2), "typed");
}

// Bars moved from code scroll the editor with its cell; once the cell has
// left the view its text is written.
TEST(GridEditing, TheEditorFollowsItsCellWhenTheBarsMoveFromCode) {
  WideGrid wide;
  TGridView& grid = wide.grid;
  grid.BeginEdit(0, 3, "typed");
  TCellEditor* editor = grid.Editor();
  ASSERT_NE(editor, nullptr);
  grid.VertScrollBar().SetPosition(1);
  grid.HorzScrollBar().SetPosition(20);
  ASSERT_EQ(grid.Editor(), editor);
  const TRect cell = grid.CellRect(0, 3);
  EXPECT_EQ(editor->geometry().top(), cell.Top + 1);
  EXPECT_EQ(editor->geometry().right(), cell.Right - 2);

  grid.VertScrollBar().SetPosition(10);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(grid.GetCellText(0, 3), "typed");
}

// The input row above the rows: typed into, each Enter adds a row of the
// typed texts, the columns' default values where nothing was typed.
TEST(GridEditing, TheInputRowAddsARowForEachEnter) {
  LayerWindow layers;
  TGridView& grid = layers.grid;
  grid.SetOptions(grid.Options() | goInput);
  TCustomColumn& name = grid.Columns().Items(kName);
  name.SetDefaultValue("New layer");
  name.SetInputText("New layer");
  int added = 0;
  grid.OnInputAdded = [&](TCustomGridViewControl&) { ++added; };
  grid.SelectCell(kName, 0, 0);
  layers.Key(Qt::Key_Up);
  EXPECT_TRUE(grid.InputRowActive());
  EXPECT_FALSE(grid.RowSelected(0));

  layers.Type("Rocks");
  TCellEditor* editor = grid.Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(grid.InputColumn(), kName);
  EXPECT_TRUE(name.InputActive());
  EXPECT_EQ(editor->GetAsText(), "Rocks");
  const TRect input = grid.Geometry().InputRect();
  EXPECT_TRUE(input.Top <= editor->y() && editor->geometry().bottom() < input.Bottom);

  layers.Key(Qt::Key_Return);
  ASSERT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(layers.Name(5), "Rocks");
  EXPECT_EQ(editor->GetAsText(), "New layer");
  EXPECT_EQ(grid.Editor(), editor);
  editor->SetAsText("");
  layers.Key(Qt::Key_Return);
  ASSERT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(layers.Name(6), "New layer");

  // A press on the rows takes the typed text as one more row.
  layers.Type("Sand");
  Click(grid, Inside(grid, kNumber, 1));
  ASSERT_EQ(grid.RowCount(), 8);
  EXPECT_EQ(layers.Name(7), "Sand");
  EXPECT_FALSE(grid.InputRowActive());
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_FALSE(name.InputActive());
  EXPECT_EQ(added, 3);
}

// Rows added by Enter in the input row bring up the vertical bar; its
// editor stays open for the next row and nothing typed is lost.
TEST(GridEditing, TheInputRowStaysOpenWhenItsRowsBringUpTheVerticalBar) {
  LayerWindow layers;
  TGridView& grid = layers.grid;
  grid.SetOptions(grid.Options() | goInput);
  grid.SelectCell(kName, 0, 0);
  layers.Key(Qt::Key_Up);
  ASSERT_FALSE(grid.VertScrollBar().Visible());
  for (int i = 0; i < 20 && !grid.VertScrollBar().Visible(); ++i) {
    const QString name = QString("Row%1").arg(i);
    layers.Type(name);
    layers.Key(Qt::Key_Return);
    ASSERT_NE(grid.Editor(), nullptr) << i;
    EXPECT_EQ(layers.Name(grid.RowCount() - 1), name.toStdString());
  }
  ASSERT_TRUE(grid.VertScrollBar().Visible());
  TCellEditor* editor = grid.Editor();
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->hasFocus());
  const TRect input = grid.Geometry().InputRect();
  EXPECT_TRUE(input.Top <= editor->y() && editor->geometry().right() < grid.viewport()->width());
  layers.Type("Last");
  layers.Key(Qt::Key_Return);
  EXPECT_EQ(layers.Name(grid.RowCount() - 1), "Last");
}

// The grid that has the focus as its window first shows is entered; coming
// back from another window is not entering again.
TEST(GridFocus, TheGridFocusedAsItsWindowFirstShowsIsEnteredOnce) {
  QWidget window;
  TGridView grid{&window};
  QLineEdit other{&window};
  grid.setGeometry(0, 0, 200, 100);
  other.setGeometry(0, 110, 100, 20);
  std::string log;
  grid.OnEnter = [&](TCustomGridViewControl&) { log += "enter "; };
  grid.OnExit = [&](TCustomGridViewControl&) { log += "exit "; };
  grid.setFocus();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTRY_VERIFY(grid.Focused());
  EXPECT_EQ(log, "enter ");

  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTRY_VERIFY(grid.Focused());
  EXPECT_EQ(log, "enter ");

  other.setFocus();
  QTRY_VERIFY(other.hasFocus());
  grid.setFocus();
  QTRY_VERIFY(grid.Focused());
  EXPECT_EQ(log, "enter exit enter ");
}

// A key press handler that clears the key leaves the grid nothing to do
// with it: no editor, no check box toggled, no move by Enter.
TEST(GridEditing, AKeyPressHandlerThatClearsTheKeySwallowsIt) {
  struct Case {
    const char* what;
    int col;
    Qt::Key key;
    std::function<bool(LayerWindow&)> acted;
  };
  const Case cases[] = {
      {"a character on an editable column", kName, Qt::Key_X,
       [](LayerWindow& l) { return l.grid.Editor() != nullptr; }},
      {"space on a check box", kVisible, Qt::Key_Space, [](LayerWindow& l) { return !l.Visible(2); }},
      {"Enter", kName, Qt::Key_Return, [](LayerWindow& l) { return l.grid.CurrentRow() == 3; }},
  };
  for (const bool swallow : {false, true}) {
    for (const Case& c : cases) {
      LayerWindow layers;
      layers.grid.SetWantReturns(true);
      layers.grid.SelectCell(c.col, 2, 0);
      layers.grid.OnKeyPress = [swallow](TCustomGridViewControl&, char16_t& key) {
        if (swallow) key = 0;
      };
      layers.Key(c.key);
      EXPECT_EQ(c.acted(layers), !swallow) << c.what << (swallow ? ", swallowed" : "");
    }
  }
}

// Refused by OnInputAccept, the input row adds nothing and keeps what was
// typed.
TEST(GridEditing, ARefusedInputRowAddsNoRowAndKeepsItsText) {
  LayerWindow layers;
  TGridView& grid = layers.grid;
  grid.SetOptions(grid.Options() | goInput);
  int added = 0;
  grid.OnInputAccept = [](TCustomGridViewControl&, bool& accept) { accept = false; };
  grid.OnInputAdded = [&](TCustomGridViewControl&) { ++added; };
  grid.SelectCell(kName, 0, 0);
  layers.Key(Qt::Key_Up);
  layers.Type("Rocks");
  layers.Key(Qt::Key_Return);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(grid.Columns().Items(kName).InputText(), "Rocks");
  ASSERT_NE(grid.Editor(), nullptr);
  EXPECT_EQ(grid.Editor()->GetAsText(), "Rocks");
}

}  // namespace
