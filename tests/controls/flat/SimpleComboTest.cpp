/*
 * Tests a TflFlatComboBox in csSimple style, whose SimpleComboList child stays visible below the
 * text edit. The fixture records OnClick, OnChange and OnDropDown as strings in firing order, so
 * tests check both which events fire and in what order. The tests cover the list's geometry,
 * picking by mouse, typing and arrow keys, the painted border and divider, and the list being
 * removed when the style changes.
 */
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/flat/FlatComboBox.h"
#include "controls/flat/SimpleComboList.h"
#include "tests/controls/flat/FlatTestSupport.h"

namespace {

// A simple-style box in a window, the user typing in its edit.
class SimpleComboFixture : public testing::Test {
 protected:
  void SetUp() override {
    box_ = new TflFlatComboBox(&window_);
    box_->SetStyle(csSimple);
    box_->addItems({"one", "two", "three", "four"});
    box_->setCurrentIndex(0);
    // A fixed 120 x 120 box lets the list geometry below be checked with exact numbers.
    box_->setGeometry(0, 0, 120, 120);
    box_->OnClick = [this](QObject*) { events_.push_back("click"); };
    box_->OnChange = [this](QObject*) { events_.push_back("change"); };
    box_->OnDropDown = [this](QObject*) { events_.push_back("drop down"); };
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    box_->setFocus(Qt::TabFocusReason);
    // The list is found as a child widget; the ASSERT stops the test if the simple style did not
    // create one.
    list_ = box_->findChild<SimpleComboList*>();
    ASSERT_NE(list_, nullptr);
  }

  int MarkedRow() const { return list_->currentIndex().row(); }

  QWidget window_;
  TflFlatComboBox* box_ = nullptr;
  SimpleComboList* list_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(SimpleComboFixture, TheListStaysShownBelowTheText) {
  // The text area is the font height plus 8. For a font 16 high this gives 24, so the list is
  // expected at QRect(2, 24, 116, 94), inset 2 pixels from each border.
  const int textHeight = box_->fontMetrics().height() + 8;
  EXPECT_TRUE(list_->isVisible());
  EXPECT_EQ(list_->geometry(), QRect(2, textHeight, 116, 120 - textHeight - 2));
  EXPECT_LT(box_->lineEdit()->geometry().bottom(), textHeight);
  EXPECT_EQ(list_->model()->rowCount(), 4);
  EXPECT_EQ(MarkedRow(), 0);
  // In simple style showPopup has nothing to open, so DroppedDown stays false and no event fires.
  box_->showPopup();
  EXPECT_FALSE(box_->DroppedDown()) << "there is nothing to drop down";
  EXPECT_TRUE(events_.empty());
  // The size hint must fit several rows, and the vertical policy is Preferred rather than the
  // Fixed of the other styles.
  EXPECT_GT(box_->sizeHint().height(), 4 * box_->fontMetrics().height());
  EXPECT_EQ(box_->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
}

TEST_F(SimpleComboFixture, PressingAnItemPicksIt) {
  const QRect row = list_->visualRect(list_->model()->index(2, 0));
  // A click in the middle of row 2 must pick that row as the current index, fire click before
  // change, and leave the focus on the box.
  QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  EXPECT_EQ(box_->currentIndex(), 2);
  EXPECT_EQ(box_->currentText(), "three");
  EXPECT_EQ(MarkedRow(), 2);
  EXPECT_EQ(events_, (std::vector<std::string>{"click", "change"}));
  EXPECT_TRUE(box_->hasFocus()) << "the focus stays with the box";
}

TEST_F(SimpleComboFixture, TypingMovesTheMarkAndArrowsStepThroughTheList) {
  box_->lineEdit()->selectAll();
  // "TH" marks "three" by a case-blind prefix match without picking it, and each of the three
  // typed keys fires a change.
  QTest::keyClicks(box_->lineEdit(), "TH");
  EXPECT_EQ(MarkedRow(), 2) << "the first item beginning with the text, in any case";
  EXPECT_EQ(box_->currentIndex(), 0) << "typing picks nothing";
  QTest::keyClicks(box_->lineEdit(), "x");
  EXPECT_EQ(MarkedRow(), -1);
  EXPECT_EQ(events_, (std::vector<std::string>{"change", "change", "change"}));

  events_.clear();
  // Down steps from the current index 0, not from the unmarked list, to 1, and fires click then
  // change as a mouse pick does.
  QTest::keyClick(box_, Qt::Key_Down);
  EXPECT_EQ(box_->currentIndex(), 1);
  EXPECT_EQ(box_->currentText(), "two");
  EXPECT_EQ(MarkedRow(), 1);
  EXPECT_EQ(events_, (std::vector<std::string>{"click", "change"}));
}

TEST_F(SimpleComboFixture, TheListIsFramedWithTheBoxAndDividedFromTheText) {
  box_->SetBorderColor(clRed);
  box_->SetColor(clAqua);
  // A Leave event puts the box in its not-hovered state before it is grabbed.
  Hover(*box_, false);
  // The divider lies one row above where the list starts (font height plus 8).
  const int divider = box_->fontMetrics().height() + 7;
  const QImage image = box_->grab().toImage();
  EXPECT_EQ(Pixel(image, 0, 60), clRed);
  EXPECT_EQ(Pixel(image, 60, divider), clRed);
  EXPECT_EQ(Pixel(image, 60, 110), clAqua) << "the list shows the box's colour";
  EXPECT_EQ(Pixel(image, 115, 10), Pixel(image, 60, 10)) << "no button";
}

TEST_F(SimpleComboFixture, AnotherStyleTakesTheListAway) {
  // Switching to csDropDown removes the list, restores the Fixed vertical policy, and makes
  // showPopup open a real popup that fires one drop-down event.
  box_->SetStyle(csDropDown);
  EXPECT_EQ(box_->findChild<SimpleComboList*>(), nullptr);
  EXPECT_EQ(box_->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
  box_->showPopup();
  EXPECT_TRUE(box_->DroppedDown());
  box_->hidePopup();
  EXPECT_EQ(events_, std::vector<std::string>{"drop down"});
}

}  // namespace
