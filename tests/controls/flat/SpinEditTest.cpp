/*
 * Tests the spin edits TflFlatFloatSpinEdit and TflFlatSpinEdit and their TflSpinButton. The
 * fixture places a spin edit above a plain edit and focuses the plain one, so a test can see
 * whether clicking the buttons moves the focus. The tests cover stepping by keys, clicks and a
 * held button; a disabled editor or read-only edit blocking changes; button layout; the defaults
 * of both kinds; whole-number conversion; and keyboard use of the button halves.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

#include "controls/flat/SpinEdit.h"
#include "platform/core/NumberText.h"
#include "tests/controls/flat/FlatTestSupport.h"

namespace {

class SpinEditFixture : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    spin_ = new TflFlatFloatSpinEdit(&window_);
    other_ = new TflFlatEdit(&window_);
    layout->addWidget(spin_);
    layout->addWidget(other_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    // The spin edit starts without focus, which the first test relies on to show that a button
    // click focuses it.
    other_->setFocus(Qt::TabFocusReason);
  }

  QWidget window_;
  TflFlatFloatSpinEdit* spin_ = nullptr;
  TflFlatEdit* other_ = nullptr;
};

TEST_F(SpinEditFixture, ArrowKeysAndButtonsStepWithinTheLimits) {
  spin_->SetIncrement(0.5);
  // With increment 0.5: up, up, down gives 0.5, shown as "0,50".
  QTest::keyClick(spin_, Qt::Key_Up);
  QTest::keyClick(spin_, Qt::Key_Up);
  QTest::keyClick(spin_, Qt::Key_Down);
  EXPECT_EQ(spin_->text(), "0,50");
  spin_->SetValue(99.8);
  // 99.8 + 0.5 = 100.3 is clamped to the default maximum 100, and one step down then gives 99.5.
  QTest::mouseClick(spin_->Button()->UpButton(), Qt::LeftButton);
  EXPECT_EQ(spin_->text(), "100,00");
  EXPECT_TRUE(spin_->hasFocus()) << "a click on the buttons focuses the edit";
  QTest::mouseClick(spin_->Button()->DownButton(), Qt::LeftButton);
  EXPECT_EQ(spin_->text(), "99,50");
}

TEST_F(SpinEditFixture, AHeldButtonRepeats) {
  SpinArrowButton* up = spin_->Button()->UpButton();
  QTest::mousePress(up, Qt::LeftButton);
  // qWaitFor polls until the value reaches 3 or its timeout expires, so only repeated steps while
  // the button is held can pass.
  EXPECT_TRUE(QTest::qWaitFor([&] { return spin_->Value() >= 3; }));
  QTest::mouseRelease(up, Qt::LeftButton);
  EXPECT_GE(spin_->Value(), 3);
}

TEST_F(SpinEditFixture, WithoutTheEditorOnlyStepsChangeTheText) {
  // With the editor disabled, typing, Backspace, Delete, paste, the context menu's commands and a
  // drop all leave "5,00"; only stepping changes the value.
  spin_->SetEditorEnabled(false);
  spin_->SetValue(5);
  spin_->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(spin_, "7");
  QTest::keyClick(spin_, Qt::Key_End);
  QTest::keyClick(spin_, Qt::Key_Backspace);
  QTest::keyClick(spin_, Qt::Key_Home);
  QTest::keyClick(spin_, Qt::Key_Delete);
  QApplication::clipboard()->setText("9");
  QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(spin_->text(), "5,00");
  // The context menu's commands and a drop.
  spin_->selectAll();
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(3, 3), spin_->mapToGlobal(QPoint(3, 3)));
  QApplication::sendEvent(spin_, &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  int enabled = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (action->isEnabled()) ++enabled;
    // Every non-separator action is triggered, so each command is tried even though only Copy is
    // enabled.
    action->trigger();
  }
  EXPECT_EQ(enabled, 1) << "only Copy";
  spin_->deselect();
  menu->close();
  Drop(*spin_, "7");
  EXPECT_EQ(spin_->text(), "5,00");
  QTest::keyClick(spin_, Qt::Key_Up);
  EXPECT_EQ(spin_->text(), "6,00");
}

TEST_F(SpinEditFixture, AReadOnlyEditDoesNotStep) {
  spin_->SetValue(5);
  spin_->setReadOnly(true);
  // Read-only blocks stepping as well as typing, even through the direct UpClick and DownClick
  // calls.
  spin_->UpClick();
  spin_->DownClick();
  EXPECT_EQ(spin_->text(), "5,00");
}

TEST(SpinEdit, TheButtonSitsInsideTheFrameRightOfTheText) {
  TflFlatFloatSpinEdit spin;
  spin.resize(80, 30);
  spin.show();
  // The button is 15 wide, placed 3 pixels from the right edge (x = 80 - 15 - 3 = 62) and 2 from
  // the top. The right text margin is 17, two more than the button width.
  EXPECT_EQ(spin.Button()->geometry(), QRect(80 - 15 - 3, 2, 15, 25));
  EXPECT_EQ(spin.textMargins().right(), 17);
  // A height below the minimum is refused, and the minimum exceeds one line of text.
  spin.resize(80, 3);
  EXPECT_EQ(spin.height(), spin.minimumHeight());
  EXPECT_GT(spin.minimumHeight(), spin.fontMetrics().height());
}

TEST(SpinEdit, DefaultsOfTheTwoKinds) {
  TflFlatFloatSpinEdit floatSpin;
  // The float kind defaults to width 75, increment 1 and two decimals. The integer kind has no
  // decimals, aligns left, and passes Flat down to its arrow buttons.
  EXPECT_EQ(floatSpin.width(), 75);
  EXPECT_EQ(floatSpin.Increment(), 1.0);
  EXPECT_EQ(floatSpin.text(), "0,00");
  TflFlatSpinEdit intSpin;
  EXPECT_EQ(intSpin.Decimals(), 0);
  EXPECT_EQ(intSpin.text(), "0");
  EXPECT_EQ(intSpin.Alignment(), taLeftJustify);
  intSpin.SetFlat(false);
  EXPECT_FALSE(intSpin.Button()->UpButton()->Flat());
}

TEST(SpinEdit, WholeNumberValue) {
  struct Case {
    const char* text;
    std::optional<int> plain, checked;  // nullopt: ConvertError
  };
  const Case cases[] = {
      {"", 0, 0}, {"42", 42, 42}, {"-3", -3, -3}, {"1e20", {}, {}}, {"abc", 3, {}}, {"1e", 3, {}},
  };
  TflFlatSpinEdit edit;
  edit.SetMinValue(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    edit.setText(c.text);
    if (c.plain)
      EXPECT_EQ(edit.AsInteger(), *c.plain);
    else
      EXPECT_THROW(edit.AsInteger(), ConvertError);
    if (c.checked)
      EXPECT_EQ(edit.CheckedAsInteger(), *c.checked);
    else
      EXPECT_THROW(edit.CheckedAsInteger(), ConvertError);
  }
}

TEST(SpinButton, HalvesOverlapByOnePixel) {
  TflSpinButton button;
  button.resize(20, 25);
  button.show();
  // In 25 pixels, the upper half takes rows 0-11 and the lower half rows 11-24, sharing row 11 (12
  // + 14 - 1 = 25); widths below 15 are raised to 15.
  EXPECT_EQ(button.UpButton()->geometry(), QRect(0, 0, 20, 12));
  EXPECT_EQ(button.DownButton()->geometry(), QRect(0, 11, 20, 14));
  button.resize(10, 25);
  EXPECT_EQ(button.width(), 15);
}

TEST(SpinButton, KeyboardClicksTheFocusedHalf) {
  QWidget window;
  auto* button = new TflSpinButton(&window);
  int ups = 0, downs = 0;
  button->OnUpClick = [&ups](QObject*) { ++ups; };
  button->OnDownClick = [&downs](QObject*) { ++downs; };
  // A tab stop is needed for the button to take the keyboard focus at all.
  button->SetTabStop(true);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Space);
  QTest::keyClick(button, Qt::Key_Down);
  EXPECT_EQ(button->FocusedButton(), button->DownButton());
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(ups, 1);
  // Space clicks the focused half, and the counts show the Down key both clicks the lower half and
  // moves the focus there; the button also asks for arrow keys through DLGC_WANTARROWS.
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(button->DialogCodes(0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

}  // namespace
