// Combo-box and date cells edited as a user meets them under the virtual X
// server: the mouse goes through the window system, so that a popup holding
// the mouse gets the clicks made outside it.
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gridview/columns/ComboBoxColumn.h"
#include "gridview/columns/DateColumn.h"
#include "gridview/columns/NumericColumn.h"
#include "gridview/editors/ComboBoxEditor.h"
#include "gridview/editors/DatePickerEditor.h"
#include "gridview/editors/SpinEditor.h"
#include "gridview/view/GridView.h"
#include "platform/core/DateText.h"

namespace {

constexpr int kFruit = 0, kDay = 1, kCount = 2;

// A grid of fruits, days and counts at (100, 100) on the screen, the clock
// at noon of 14 March 2024.
class DropDownEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDateFormat({DateOrder::YearMonthDay, '-'});
    SetClock([] { return *TryEncodeDate(2024, 3, 14) + 0.5; });
    // Out of the way: the real pointer must not stand over a popup.
    QCursor::setPos(1270, 1010);
    grid.SetOptions(goHeader | goGrid);
    auto fruit = std::make_unique<TComboBoxColumn>();
    fruit->SetItems({"Apple", "Banana", "Cherry"});
    fruit->SetOptions(fruit->Options() | coEditing);
    fruit->SetWidth(120);
    grid.Columns().Add(std::move(fruit));
    auto day = std::make_unique<TDateColumn>();
    day->SetOptions(day->Options() | coEditing);
    day->SetWidth(120);
    grid.Columns().Add(std::move(day));
    auto count = std::make_unique<TNumericColumn>();
    count->SetOptions(count->Options() | coEditing);
    count->SetWidth(60);
    count->SetMax(9);
    grid.Columns().Add(std::move(count));
    grid.AddRows(3);
    for (int row = 0; row < 3; ++row) {
      grid.SetCellText(kFruit, row, "Apple");
      grid.SetCellText(kDay, row, "2024-01-0" + std::to_string(row + 1));
      grid.SetCellText(kCount, row, "1");
    }
    grid.setGeometry(100, 100, 360, 150);
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
  }
  void TearDown() override {
    SetClock(nullptr);
    SetDateFormat({});
  }

  // Where the window system delivers the mouse: points of a widget in its
  // top-level window.
  static void Click(QWidget& widget, QPoint local) {
    QWidget* top = widget.window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget.mapTo(top, local));
  }
  static void Press(QWidget& widget, QPoint local) {
    QWidget* top = widget.window();
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, widget.mapTo(top, local));
  }
  static void Release(QWidget& widget, QPoint local) {
    QWidget* top = widget.window();
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, widget.mapTo(top, local));
  }
  // The pointer itself goes there too, so that the window system's idea of
  // which window it is over agrees when a window lets the mouse go. Its own
  // motion is awaited: arriving after a later press, it would drag there.
  // With a button held it stays put, since its motion would say none is.
  static void MoveTo(QWidget& widget, QPoint local) {
    QWidget* top = widget.window();
    const QPoint target = widget.mapToGlobal(local);
    if (QGuiApplication::mouseButtons() == Qt::NoButton && QCursor::pos() != target) {
      MotionSeen seen(target);
      QCursor::setPos(target);
      EXPECT_TRUE(QTest::qWaitFor([&] { return seen.arrived; }, 5000));
    }
    QTest::mouseMove(top->windowHandle(), widget.mapTo(top, local));
  }
  struct MotionSeen : QObject {
    explicit MotionSeen(QPoint at) : at(at) { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseMove &&
          static_cast<QMouseEvent*>(event)->globalPosition().toPoint() == at)
        arrived = true;
      return false;
    }
    QPoint at;
    bool arrived = false;
  };
  QPoint CellCentre(int col, int row) const {
    const TRect r = grid.CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // A click to make the cell current, unless it is, and one more to edit it.
  void OpenEditor(int col, int row) {
    if (grid.CurrentCol() != col || grid.CurrentRow() != row) Click(*grid.viewport(), CellCentre(col, row));
    Click(*grid.viewport(), CellCentre(col, row));
    ASSERT_NE(grid.Editor(), nullptr);
    ASSERT_EQ(grid.EditCell(), (TGridCoord{col, row}));
  }
  // The editor's arrow button pressed and let go, as a click on it does.
  static void ClickArrow(TPopupEditor& editor) {
    TSmallButton& button = editor.Button();
    Click(button, button.rect().center());
  }
  // Below the editor, its left edge one pixel left of the editor's client.
  static void ExpectBelow(const TPopupEditor& editor) {
    const QPoint corner = editor.mapToGlobal(QPoint(-1, editor.height()));
    EXPECT_EQ(editor.Popup().pos(), corner);
  }

  TGridView grid;
};

TEST_F(DropDownEditingTest, AComboCellIsEditedByPickingFromItsListBelowTheEditor) {
  OpenEditor(kFruit, 1);
  auto& editor = dynamic_cast<TComboBoxEditor&>(*grid.Editor());
  ClickArrow(editor);
  TPopupList& list = editor.List();
  ASSERT_TRUE(list.isVisible());
  EXPECT_TRUE(list.Armed());  // the release of the click on the arrow
  EXPECT_TRUE(editor.Button().Pressed());
  ExpectBelow(editor);
  EXPECT_EQ(list.width(), editor.width());
  EXPECT_EQ(list.viewport()->height(), 3 * 16);  // three items of 16 pixels
  EXPECT_TRUE(editor.hasFocus());                 // the popup never takes it

  MoveTo(*list.viewport(), {10, 20});
  EXPECT_EQ(list.HotIndex(), 1);
  Click(*list.viewport(), {10, 40});
  EXPECT_FALSE(list.isVisible());
  EXPECT_FALSE(editor.Button().Pressed());
  EXPECT_EQ(editor.GetAsText(), "Cherry");
  EXPECT_EQ(editor.ItemIndex(), 2);
  EXPECT_EQ(grid.Editor(), &editor);  // still editing

  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(grid.GetCellText(kFruit, 1), "Cherry");
}

TEST_F(DropDownEditingTest, AComboStepsThroughItsItemsByArrowsAndWheelWithinTheList) {
  OpenEditor(kFruit, 0);
  auto& editor = dynamic_cast<TComboBoxEditor&>(*grid.Editor());
  EXPECT_FALSE(editor.KeepArrowKeys());
  EXPECT_EQ(editor.ItemIndex(), -1);
  QTest::keyClick(&editor, Qt::Key_Down);
  EXPECT_EQ(editor.GetAsText(), "Apple");
  QTest::keyClick(&editor, Qt::Key_Down);
  QTest::keyClick(&editor, Qt::Key_Down);
  QTest::keyClick(&editor, Qt::Key_Down);
  EXPECT_EQ(editor.ItemIndex(), 2);
  EXPECT_EQ(editor.GetAsText(), "Cherry");
  QTest::keyClick(&editor, Qt::Key_Up);
  EXPECT_EQ(editor.GetAsText(), "Banana");
  EXPECT_EQ(grid.Editor(), &editor);  // the arrows stayed with the combo

  auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(5, 5), editor.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&editor, &event);
  };
  wheel(-120);  // towards the user: on
  EXPECT_EQ(editor.ItemIndex(), 2);
  wheel(120);
  wheel(60);
  EXPECT_EQ(editor.ItemIndex(), 1);
  wheel(60);  // the second half completes a notch
  wheel(120);
  wheel(120);
  EXPECT_EQ(editor.ItemIndex(), 0);
  EXPECT_EQ(editor.GetAsText(), "Apple");

  QTest::keyClick(&editor, Qt::Key_Escape);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(grid.GetCellText(kFruit, 0), "Apple");
}

TEST_F(DropDownEditingTest, ALongListScrollsAndShowsDropDownCountRows) {
  auto& column = static_cast<TComboBoxColumn&>(grid.Columns().Items(kFruit));
  QStringList items;
  for (int i = 1; i <= 12; ++i) items << QStringLiteral("Item %1").arg(i);
  column.SetItems(items);
  column.SetDropDownCount(5);
  OpenEditor(kFruit, 0);
  auto& editor = dynamic_cast<TComboBoxEditor&>(*grid.Editor());
  ClickArrow(editor);
  TPopupList& list = editor.List();
  ASSERT_TRUE(list.isVisible());
  EXPECT_EQ(list.viewport()->height(), 5 * 16);
  EXPECT_TRUE(list.verticalScrollBar()->isVisible());
  EXPECT_EQ(list.VertScrollBar().Max(), 7);
  list.VertScrollBar().SetPosition(7);
  MoveTo(*list.viewport(), {10, 10});
  Click(*list.viewport(), {10, 70});
  EXPECT_EQ(editor.GetAsText(), "Item 12");
  EXPECT_EQ(editor.ItemIndex(), 11);
}

TEST_F(DropDownEditingTest, AReleaseOutsideClosesThePopupEscapeClosesItAndKeepsTheEdit) {
  OpenEditor(kFruit, 2);
  auto& editor = dynamic_cast<TComboBoxEditor&>(*grid.Editor());
  TPopupList& list = editor.List();
  int closes = 0;
  list.OnClose = [&, editorsOwn = list.OnClose](TPopupView& sender) {
    ++closes;
    editorsOwn(sender);
  };
  int picks = 0;
  editor.OnPopupClose = [&](TCellEditor&) { ++picks; };

  ClickArrow(editor);
  ASSERT_TRUE(list.isVisible());
  // A press outside does nothing; its release closes the list.
  Press(*grid.viewport(), CellCentre(kDay, 0));
  EXPECT_TRUE(list.isVisible());
  Release(*grid.viewport(), CellCentre(kDay, 0));
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(list.Closed());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(picks, 0);
  EXPECT_FALSE(editor.Button().Pressed());
  EXPECT_EQ(grid.Editor(), &editor);
  EXPECT_EQ(editor.GetAsText(), "Apple");

  ClickArrow(editor);
  ASSERT_TRUE(list.isVisible());
  QTest::keyClick(&editor, Qt::Key_Escape);
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(grid.Editor(), &editor);
  QTest::keyClick(&editor, Qt::Key_Escape);
  EXPECT_EQ(grid.Editor(), nullptr);
}

TEST_F(DropDownEditingTest, TheFirstReleaseOnlyArmsThePopup) {
  OpenEditor(kFruit, 0);
  auto& editor = dynamic_cast<TComboBoxEditor&>(*grid.Editor());
  TPopupList& list = editor.List();
  Press(editor.Button(), editor.Button().rect().center());
  ASSERT_TRUE(list.isVisible());
  EXPECT_FALSE(list.Armed());
  // The button held down and let go over an item: that is the drop-down's
  // own release, not a pick.
  MoveTo(*list.viewport(), {10, 20});
  Release(*list.viewport(), {10, 20});
  EXPECT_TRUE(list.Armed());
  EXPECT_TRUE(list.isVisible());
  EXPECT_EQ(editor.ItemIndex(), -1);
  Click(*list.viewport(), {10, 20});
  EXPECT_EQ(editor.GetAsText(), "Banana");
}

TEST_F(DropDownEditingTest, ClosingTheEditorClosesItsPopup) {
  OpenEditor(kFruit, 0);
  auto& editor = dynamic_cast<TComboBoxEditor&>(*grid.Editor());
  ClickArrow(editor);
  ASSERT_TRUE(editor.List().isVisible());
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_FALSE(editor.List().isVisible());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(DropDownEditingTest, AListStyleComboDropsDownOnAnyPressAndTakesNoTyping) {
  static_cast<TComboBoxColumn&>(grid.Columns().Items(kFruit)).SetStyle(cbsDropDownList);
  OpenEditor(kFruit, 0);
  auto& editor = dynamic_cast<TComboBoxEditor&>(*grid.Editor());
  EXPECT_EQ(editor.Style(), dsDropDownList);
  EXPECT_FALSE(editor.UsesDefaultPaint());
  QTest::keyClicks(&editor, "xy");
  EXPECT_EQ(editor.GetAsText(), "Apple");
  Click(editor, {5, editor.height() / 2});
  ASSERT_TRUE(editor.List().isVisible());
  EXPECT_TRUE(editor.Button().Pressed());
  Click(*editor.List().viewport(), {10, 20});
  EXPECT_EQ(editor.GetAsText(), "Banana");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(grid.GetCellText(kFruit, 0), "Banana");
}

TEST_F(DropDownEditingTest, ADateCellIsSetToTodayFromItsCalendar) {
  OpenEditor(kDay, 1);
  auto& editor = dynamic_cast<TDatePickerEditor&>(*grid.Editor());
  EXPECT_EQ(editor.Style(), dsDropDown);
  EXPECT_EQ(editor.GetAsText(), "2024-01-02");
  ClickArrow(editor);
  TDatePopup& calendar = editor.Calendar();
  ASSERT_TRUE(calendar.isVisible());
  ExpectBelow(editor);
  EXPECT_EQ(calendar.viewport()->size(), QSize(151, 163));
  // It opens on the cell's month, the cell's day hot.
  EXPECT_EQ(calendar.Year(), 2024);
  EXPECT_EQ(calendar.Month(), 1);
  EXPECT_EQ(calendar.HotDate(), *TryEncodeDate(2024, 1, 2));

  TSmallButton& today = calendar.TodayButton();
  MoveTo(today, today.rect().center());
  Click(today, today.rect().center());
  EXPECT_FALSE(calendar.isVisible());
  EXPECT_EQ(editor.GetAsText(), "2024-03-14");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(grid.GetCellText(kDay, 1), "2024-03-14");
}

TEST_F(DropDownEditingTest, ADayClickedInTheCalendarAndNoneWhichEmptiesTheText) {
  OpenEditor(kDay, 0);
  auto& editor = dynamic_cast<TDatePickerEditor&>(*grid.Editor());
  ClickArrow(editor);
  TDatePopup& calendar = editor.Calendar();
  QWidget& days = *calendar.viewport();
  // January 2024 begins on a Monday: cell 1 (x 31..47 of row 0) is the 1st,
  // cell 18 (column 4, row 2) the 18th.
  MoveTo(days, {40, 70});
  Press(days, {14 + 17 * 4 + 5, 36 + 15 * 2 + 5});
  EXPECT_EQ(calendar.HotDate(), *TryEncodeDate(2024, 1, 18));
  MoveTo(days, {14 + 17 * 5 + 5, 36 + 15 * 2 + 5});
  EXPECT_EQ(calendar.HotDate(), *TryEncodeDate(2024, 1, 19));
  Release(days, {14 + 17 * 5 + 5, 36 + 15 * 2 + 5});
  EXPECT_FALSE(calendar.isVisible());
  EXPECT_EQ(editor.GetAsText(), "2024-01-19");

  ClickArrow(editor);
  ASSERT_TRUE(calendar.isVisible());
  EXPECT_EQ(calendar.HotDate(), *TryEncodeDate(2024, 1, 19));
  // Right of the last column and below the last row no day is shown: a
  // click there picks nothing.
  MoveTo(days, {134, 60});
  Click(days, {134, 60});
  Click(days, {100, 128});
  EXPECT_TRUE(calendar.isVisible());
  EXPECT_EQ(editor.GetAsText(), "2024-01-19");

  TSmallButton& none = calendar.NoneButton();
  Click(none, none.rect().center());
  EXPECT_FALSE(calendar.isVisible());
  EXPECT_EQ(editor.GetAsText(), "");
  // An empty date is today.
  EXPECT_EQ(editor.GetAsDateTime(), *TryEncodeDate(2024, 3, 14));
}

TEST_F(DropDownEditingTest, TheCalendarsArrowsTurnTheMonthAcrossTheYear) {
  OpenEditor(kDay, 0);
  auto& editor = dynamic_cast<TDatePickerEditor&>(*grid.Editor());
  ClickArrow(editor);
  TDatePopup& calendar = editor.Calendar();
  QWidget& days = *calendar.viewport();
  MoveTo(days, {9, 9});
  Click(days, {9, 9});
  EXPECT_EQ(calendar.Year() * 100 + calendar.Month(), 202312);
  EXPECT_TRUE(calendar.isVisible());  // a release in the caption strip picks nothing
  Click(days, {151 - 9, 9});
  Click(days, {151 - 9, 9});
  EXPECT_EQ(calendar.Year() * 100 + calendar.Month(), 202402);
}

// Typing a digit on a count opens its spin editor with it; the arrows step
// it up to the column's Max; a letter starts nothing.
TEST_F(DropDownEditingTest, ACountIsTypedAndSpunWithinItsMax) {
  OpenEditor(kCount, 1);
  QTest::keyClick(grid.Editor(), Qt::Key_Escape);
  ASSERT_EQ(grid.Editor(), nullptr);
  QTest::keyClick(&grid, Qt::Key_X);
  EXPECT_EQ(grid.Editor(), nullptr);
  QTest::keyClick(&grid, Qt::Key_7);
  auto* editor = dynamic_cast<TSpinEditor*>(grid.Editor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetAsText(), "7");
  EXPECT_EQ(editor->Max(), 9);
  for (int i = 0; i < 3; ++i) QTest::keyClick(editor, Qt::Key_Up);
  EXPECT_EQ(editor->GetAsText(), "9");
  QTest::keyClick(editor, Qt::Key_Down);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid.Editor(), nullptr);
  EXPECT_EQ(grid.GetCellText(kCount, 1), "8");
}

TEST_F(DropDownEditingTest, APopupThatWouldLeaveTheScreenMovesLeft) {
  const int screenWidth = grid.screen()->geometry().width();
  grid.move(screenWidth - 250, 100);
  QTRY_COMPARE(grid.pos().x(), screenWidth - 250);
  OpenEditor(kDay, 0);
  auto& editor = dynamic_cast<TDatePickerEditor&>(*grid.Editor());
  ClickArrow(editor);
  TDatePopup& calendar = editor.Calendar();
  ASSERT_TRUE(calendar.isVisible());
  const int asked = editor.mapToGlobal(QPoint(-1, 0)).x();
  ASSERT_GT(asked + calendar.width(), screenWidth);
  EXPECT_EQ(calendar.x(), screenWidth - calendar.width() - 1);
}

}  // namespace
