/*
 * Tests the owner-draw path of TflFlatComboBox. With csOwnerDrawFixed or csOwnerDrawVariable,
 * OnDrawItem paints the edit part and each list row, and rows are sized by ItemHeight or
 * OnMeasureItem; the other styles must bypass both handlers. The fixture's handler logs every call
 * together with the brush and font colours the box prepared, then fills the rectangle and a 6x6
 * square in the item's colour, so tests can check both the arguments and the pixels. Rows are
 * rendered off-screen through the box's own item delegate. A separate test checks the order of
 * OnDropDown, OnClick and OnChange.
 */
#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "controls/flat/FlatComboBox.h"
#include "tests/controls/flat/FlatTestSupport.h"

namespace {

// One OnDrawItem call as the handler saw it, including the canvas colours in effect at that
// moment.
struct DrawCall {
  int index;
  TOwnerDrawState state;
  TRect rect;
  TColor brush, font;
};

// Indexed by item index, so the handler's square is red, lime or blue for rows 0, 1 and 2.
const TColor kItemColors[] = {clRed, clLime, clBlue};

// An owner-drawn box of three items; its handler records each call and
// paints the item's square in the item's colour.
class OwnerDrawFixture : public testing::Test {
 protected:
  void SetUp() override {
    box_.resize(120, 22);
    box_.SetStyle(csOwnerDrawFixed);
    box_.addItems({"one", "two", "three"});
    // Item 1 is current, so the edit part draws "two" with its lime square.
    box_.setCurrentIndex(1);
    box_.OnDrawItem = [this](QObject*, Canvas& canvas, int index, const TRect& rect,
                             TOwnerDrawState state) {
      calls_.push_back({index, state, rect, canvas.Brush.Color, canvas.Font.Color});
      // Filling with the prepared brush first makes every pixel outside the square show the
      // state's background, which the row test probes at (50, 8).
      canvas.FillRect(rect);
      // The square starts 2 in from the rect's corner. In a row rect at 0,0 it covers 2..7, hence
      // the probe at (4,4); in the edit rect at 3,3 it covers 5..10, hence the probe at (6,6).
      canvas.FillRect(Bounds(rect.Left + 2, rect.Top + 2, 6, 6), kItemColors[index]);
    };
    box_.show();
  }

  // Row `row` of the list drawn by the list's own delegate.
  QImage Row(int row, QStyle::State state) {
    QStyleOptionViewItem option;
    // The height comes from the box's RowHeight, so fixed and measured heights are both respected.
    option.rect = QRect(0, 0, 100, box_.RowHeight(row));
    option.state = state;
    QImage image(option.rect.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    box_.itemDelegate()->paint(&painter, option, box_.model()->index(row, 0));
    return image;
  }

  TflFlatComboBox box_;
  std::vector<DrawCall> calls_;
};

TEST_F(OwnerDrawFixture, TheTextPartShowsTheChosenItemDrawnByTheHandler) {
  QImage image = box_.grab().toImage();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].index, 1);
  EXPECT_EQ(calls_[0].state, TOwnerDrawState(odComboBoxEdit));
  // The edit rect is inset 3 from the top-left, ends 1 left of the button and has its bottom at 19
  // in the 22-high box.
  EXPECT_EQ(calls_[0].rect, Rect(3, 3, box_.ButtonRect().Left - 1, 19));
  EXPECT_EQ(calls_[0].brush, clWindow);
  EXPECT_EQ(calls_[0].font, clWindowText);
  EXPECT_EQ(Pixel(image, 6, 6), clLime);

  box_.setEnabled(false);
  calls_.clear();
  box_.grab();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].state, TOwnerDrawState(odComboBoxEdit | odDisabled));
  EXPECT_EQ(calls_[0].font, clGrayText);

  // With no current item the handler is not called and the edit area keeps the window colour.
  box_.setCurrentIndex(-1);
  calls_.clear();
  image = box_.grab().toImage();
  EXPECT_TRUE(calls_.empty()) << "no item, nothing to draw";
  EXPECT_EQ(Pixel(image, 6, 6), ColorToRGB(clWindow));
}

// The list's rows: the handler draws them with the brush and font of their
// state, a focused row gets the focus rectangle over the drawing.
TEST_F(OwnerDrawFixture, RowsAreDrawnByTheHandlerInTheirState) {
  struct Case {
    QStyle::State option;
    TOwnerDrawState state;
    TColor brush, font;
  };
  const Case cases[] = {
      {QStyle::State_Enabled, 0, clWindow, clWindowText},
      {QStyle::State_Enabled | QStyle::State_Selected, odSelected, clHighlight, clHighlightText},
      {QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus, odSelected | odFocused,
       clHighlight, clHighlightText},
      {QStyle::State_None, odDisabled, clWindow, clGrayText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    calls_.clear();
    const QImage image = Row(2, c.option);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].index, 2);
    EXPECT_EQ(calls_[0].state, c.state);
    EXPECT_EQ(calls_[0].brush, c.brush);
    EXPECT_EQ(calls_[0].font, c.font);
    EXPECT_EQ(Pixel(image, 4, 4), clBlue);
    EXPECT_EQ(Pixel(image, 50, 8), ColorToRGB(c.brush));
    // Pixel (0,0) lies on the row's edge, outside the square, so it differs from the brush only
    // when a focus rectangle is drawn over it.
    const bool focusDots = Pixel(image, 0, 0) != ColorToRGB(c.brush);
    EXPECT_EQ(focusDots, (c.state & odFocused) != 0);
  }
}

TEST_F(OwnerDrawFixture, WithoutAHandlerTheItemsTextIsDrawn) {
  box_.OnDrawItem = nullptr;
  // Row 2 rendered with empty text serves as the reference, so any difference proves the text was
  // drawn; pixel (0,8) at the left edge stays in the window colour.
  const QImage blank = [this] {
    box_.setItemText(2, "");
    return Row(2, QStyle::State_Enabled);
  }();
  box_.setItemText(2, "three");
  const QImage text = Row(2, QStyle::State_Enabled);
  EXPECT_NE(text, blank);
  EXPECT_EQ(Pixel(text, 0, 8), ColorToRGB(clWindow));
}

TEST_F(OwnerDrawFixture, FixedRowsAreItemHeightHigh) {
  int measured = 0;
  box_.OnMeasureItem = [&measured](QObject*, int, int&) { ++measured; };
  EXPECT_EQ(box_.ItemHeight(), 16);
  EXPECT_EQ(box_.view()->sizeHintForRow(0), 16);
  box_.SetItemHeight(24);
  // Setting 0 right after 24 checks that a height below 1 is dropped rather than applied.
  box_.SetItemHeight(0);
  EXPECT_EQ(box_.ItemHeight(), 24) << "a height below 1 is ignored";
  EXPECT_EQ(box_.view()->sizeHintForRow(2), 24);
  EXPECT_EQ(measured, 0) << "fixed rows are not measured";
}

TEST_F(OwnerDrawFixture, VariableRowsAreAsHighAsTheHandlerSays) {
  std::vector<int> offered;
  box_.OnMeasureItem = [&offered](QObject*, int index, int& height) {
    offered.push_back(height);
    height = 10 + 5 * index;
  };
  box_.SetStyle(csOwnerDrawVariable);
  // 20 is the height OnMeasureItem receives as its start; the handler replaces it with 10 + 5 *
  // index, giving 10, 15 and 20 for the three rows.
  box_.SetItemHeight(20);
  // Clearing here drops any measurements triggered by the style and height changes.
  offered.clear();
  for (int row = 0; row < 3; ++row) EXPECT_EQ(box_.view()->sizeHintForRow(row), 10 + 5 * row);
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front(), 20) << "each row starts from ItemHeight";
}

TEST_F(OwnerDrawFixture, OtherStylesNeverCallTheHandlers) {
  int measured = 0;
  box_.OnMeasureItem = [&measured](QObject*, int, int&) { ++measured; };
  // Under each non-owner-draw style the box is painted, a row is rendered and a row is measured,
  // and none of these may reach a handler.
  for (TComboBoxStyle style : {csDropDownList, csDropDown, csSimple}) {
    SCOPED_TRACE(style);
    box_.SetStyle(style);
    box_.grab();
    Row(0, QStyle::State_Enabled);
    box_.view()->sizeHintForRow(0);
  }
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(measured, 0);
  EXPECT_FALSE(box_.OwnerDrawn());
}

// A list filled by OnDropDown drops down with the new items; picking one
// by keyboard fires OnClick, then OnChange.
TEST(FlatComboEvents, DropDownComesFirstAndAPickClicksThenChanges) {
  TflFlatComboBox box;
  box.SetStyle(csDropDownList);
  box.resize(120, 22);
  std::vector<std::string> events;
  // OnDropDown fills the list on the first drop only, so the popup opens with the two new items.
  box.OnDropDown = [&events, &box](QObject* sender) {
    EXPECT_EQ(sender, &box);
    events.push_back("drop down");
    if (box.count() == 0) box.addItems({"Perspective", "Orthogonal"});
  };
  box.OnClick = [&events](QObject*) { events.push_back("click"); };
  box.OnChange = [&events](QObject*) { events.push_back("change"); };
  box.show();
  box.showPopup();
  EXPECT_EQ(box.view()->model()->rowCount(), 2);
  box.hidePopup();
  // Choosing index 0 from code fires nothing; the Down key then moves to index 1 as a user pick,
  // firing OnClick before OnChange.
  box.setCurrentIndex(0);
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(events, (std::vector<std::string>{"drop down", "click", "change"}));
  EXPECT_EQ(box.DropDownCount(), 8);
  box.SetDropDownCount(3);
  EXPECT_EQ(box.maxVisibleItems(), 3);
}

}  // namespace
