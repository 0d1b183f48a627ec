/*
 * Tests the number edit TflFlatFloatEdit against a test environment whose decimal separator is a
 * comma. The fixture puts two edits in an active window and counts the first one's OnError and
 * OnExit calls. The tests cover the key filter, the Enter and Escape keys, pastes and drops, and
 * what happens on leaving with good, empty or bad text. They also cover how the limit and decimal
 * settings interact. Focus moves are real, so each test needs the window active before it starts.
 */
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

#include "controls/flat/FloatEdit.h"
#include "controls/flat/SpinEdit.h"
#include "platform/core/NumberText.h"
#include "tests/controls/flat/FlatTestSupport.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

// Two number edits in a window, the first one focused.
class FloatEditFixture : public testing::Test {
 protected:
  // The window owns the layout and both edits, so nothing is deleted by hand; a failed ASSERT here
  // aborts the test before its body runs.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    first_ = new TflFlatFloatEdit(&window_);
    second_ = new TflFlatFloatEdit(&window_);
    layout->addWidget(first_);
    layout->addWidget(second_);
    first_->OnError = [this](QObject*) { ++errors_; };
    first_->OnExit = [this](QObject*) { ++exits_; };
    window_.show();
    window_.activateWindow();
    // Focus changes only reach widgets in the active window; without this wait the focus checks
    // below would be flaky.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    first_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(first_->hasFocus());
  }

  // Moves the focus on to the second edit and lets a queued refocus run.
  void LeaveFirst() {
    second_->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  void Type(const QString& text) {
    // Selecting all first makes the typed text replace the whole content rather than insert into
    // it.
    first_->selectAll();
    QTest::keyClicks(first_, text);
  }

  QWidget window_;
  TflFlatFloatEdit* first_ = nullptr;
  TflFlatFloatEdit* second_ = nullptr;
  int errors_ = 0;
  int exits_ = 0;
};

TEST_F(FloatEditFixture, StartsAtMinValueFormatted) {
  TflFlatFloatEdit edit;
  // The default limits and two decimals format as "0,00", using the separator from the test
  // environment.
  EXPECT_EQ(edit.text(), "0,00");
  EXPECT_EQ(edit.DecimalSeparator(), kTestDecimalSeparator);
  EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(FloatEditFixture, TypingKeepsANumber) {
  first_->SetMinValue(-10);
  QString seen;
  first_->OnKeyPress = [&seen](QObject*, QChar& key) { seen += key; };
  // With MinValue -10 a leading minus is allowed: it yields "-0" with the 0 selected, so the next
  // digit replaces it.
  Type("-");
  EXPECT_EQ(first_->text(), "-0");
  EXPECT_EQ(first_->selectedText(), "0");
  // Trace: '5' replaces the selected 0 giving "-5", 'x' is refused, ",25" is appended, and the
  // trailing '-' is refused, leaving "-5,25".
  QTest::keyClicks(first_, "5x,25-");
  EXPECT_EQ(first_->text(), "-5,25");
  EXPECT_EQ(seen, "-5x,25-") << "the handler sees refused keys too";
  // A lone separator becomes "0,0" with the caret after the comma, so the digits that follow
  // replace the trailing zero.
  Type(",");
  EXPECT_EQ(first_->text(), "0,0");
  EXPECT_EQ(first_->selectionStart(), 2);
  QTest::keyClicks(first_, "1e");
  EXPECT_EQ(first_->text(), "0,1e") << "an exponent letter counts as a decimal";
  EXPECT_EQ(first_->Value(), -10) << "a text that is not a number reads as MinValue";
  // Value falls back to MinValue for non-numeric text, while CheckedValue throws instead.
  EXPECT_THROW(first_->CheckedValue(), ConvertError);
}

TEST_F(FloatEditFixture, EnterIsSwallowedUnseenAndEscapeRestores) {
  first_->SetValue(12.5);
  // Focusing, leaving and focusing again makes the edit record 12.5 as the value on entry.
  first_->setFocus(Qt::OtherFocusReason);
  second_->setFocus(Qt::TabFocusReason);
  first_->setFocus(Qt::TabFocusReason);  // entering again stores 12,50 as the old value
  EXPECT_EQ(first_->OldValue(), 12.5);
  QString seen;
  first_->OnKeyPress = [&seen](QObject*, QChar& key) { seen += key; };
  Type("7");
  // Return is swallowed without changing the text or reaching OnKeyPress.
  QTest::keyClick(first_, Qt::Key_Return);
  EXPECT_EQ(first_->text(), "7");
  // Escape puts back the value recorded on entry, formatted and fully selected, and the handler
  // still sees it as character 0x1B.
  QTest::keyClick(first_, Qt::Key_Escape);
  EXPECT_EQ(first_->text(), "12,50");
  EXPECT_EQ(first_->selectedText(), "12,50");
  EXPECT_EQ(seen, QString("7") + QChar(0x1B)) << "Enter never reaches the handler";
}

TEST_F(FloatEditFixture, OldValueIsTheValueBeforeTheEnterHandler) {
  first_->SetValue(12.5);
  second_->setFocus(Qt::TabFocusReason);
  // The handler changes the value during entry, yet OldValue keeps 12.5, the value recorded before
  // the handler ran.
  first_->OnEnter = [this](QObject*) { first_->SetValue(40); };
  first_->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(first_->text(), "40,00");
  EXPECT_EQ(first_->OldValue(), 12.5);
  QTest::keyClick(first_, Qt::Key_Escape);
  EXPECT_EQ(first_->text(), "12,50") << "Escape brings back the value on entry";
}

TEST_F(FloatEditFixture, PastesAndDropsAreFilteredToo) {
  // A paste is taken or refused as a whole: "12x" leaves "3", ",5" gives "3,5", and a Shift+Insert
  // paste of ",5" is refused because it would add a second separator.
  QApplication::clipboard()->setText("12x");
  Type("3");
  QTest::keyClick(first_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(first_->text(), "3");
  QApplication::clipboard()->setText(",5");
  QTest::keyClick(first_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(first_->text(), "3,5");
  QTest::keyClick(first_, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(first_->text(), "3,5") << "a second separator";

  // Drops pass the same filter and land at the left end, so "7" turns "3,5" into "73,5".
  Drop(*first_, "-1");
  EXPECT_EQ(first_->text(), "3,5");
  Drop(*first_, "7");
  EXPECT_EQ(first_->text(), "73,5");
}

TEST_F(FloatEditFixture, AProgramTextThatBreaksTheRulesCanStillBeEdited) {
  // Text set by the program bypasses the filter, yet deleting from it still works.
  first_->setText("abc");
  first_->setCursorPosition(3);
  QTest::keyClick(first_, Qt::Key_Backspace);
  EXPECT_EQ(first_->text(), "ab");
}

TEST_F(FloatEditFixture, LeavingWithAGoodTextReformatsAndExitsTwice) {
  // The text is reformatted to two decimals on leaving; the test expects two exits and no error.
  Type("7,5");
  LeaveFirst();
  EXPECT_EQ(first_->text(), "7,50");
  EXPECT_EQ(exits_, 2);
  EXPECT_EQ(errors_, 0);
  EXPECT_TRUE(second_->hasFocus());
}

TEST_F(FloatEditFixture, LeavingEmptyShowsMinValue) {
  // Empty text on leaving reads as MinValue, here 3, and is shown as "3,00" without an error.
  first_->SetMinValue(3);
  first_->clear();
  LeaveFirst();
  EXPECT_EQ(first_->text(), "3,00");
  EXPECT_EQ(errors_, 0);
}

TEST_F(FloatEditFixture, LeavingWithABadTextRestoresAndTakesTheFocusBack) {
  // "150" exceeds the default maximum of 100, and "1e" is not a number; each gives one error and
  // one exit, restores the value from entry, and takes the focus back with the text selected.
  for (const char* typed : {"150", "1e"}) {
    SCOPED_TRACE(typed);
    first_->SetValue(40);
    // Re-entering on each pass records 40 as the value on entry, so the restore target is the same
    // for both cases.
    second_->setFocus(Qt::TabFocusReason);
    first_->setFocus(Qt::TabFocusReason);
    errors_ = exits_ = 0;
    Type(typed);
    LeaveFirst();
    EXPECT_EQ(errors_, 1);
    EXPECT_EQ(exits_, 1);
    EXPECT_EQ(first_->text(), "40,00");
    EXPECT_TRUE(first_->hasFocus());
    EXPECT_EQ(first_->selectedText(), "40,00");
  }
}

TEST_F(FloatEditFixture, EqualLimitsMeanNoLimitsOnLeaving) {
  // MaxValue 0 equals the default MinValue 0, and equal limits disable range checking, so 150
  // passes.
  first_->SetMaxValue(0);
  Type("150");
  LeaveFirst();
  EXPECT_EQ(errors_, 0);
  EXPECT_EQ(first_->text(), "150,00");
}

TEST_F(FloatEditFixture, AnotherWindowTakingTheFocusIsNoLeaving) {
  // Activating another window moves the focus away from the edit, but it does not count as
  // leaving: no check, no exit, and the raw text stays.
  Type("150");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QApplication::processEvents();
  EXPECT_EQ(errors_, 0);
  EXPECT_EQ(exits_, 0);
  EXPECT_EQ(first_->text(), "150");
}

TEST(FloatEditSettings, LimitsAndDecimals) {
  TflFlatFloatEdit edit;
  // The default maximum is 100, so 150 is clamped and shows "100,00".
  edit.SetValue(150);
  EXPECT_EQ(edit.text(), "100,00");
  // Raising MinValue above MaxValue drags MaxValue up to 200, and lowering MaxValue below MinValue
  // drags MinValue down to -5; neither change reclamps the text.
  edit.SetMinValue(200);
  EXPECT_EQ(edit.MaxValue(), 200);
  EXPECT_EQ(edit.text(), "100,00") << "the limits leave the text alone";
  edit.SetMaxValue(-5);
  EXPECT_EQ(edit.MinValue(), -5);
  // The limits go -5..0, then 0..0; equal limits mean no clamping, so 150 shows as is.
  edit.SetMaxValue(0);
  edit.SetMinValue(0);
  edit.SetValue(150);
  EXPECT_EQ(edit.text(), "150,00");
  // Decimals is capped at 18, and changing it reformats the current value.
  edit.SetDecimals(25);
  EXPECT_EQ(edit.Decimals(), 18);
  EXPECT_EQ(edit.text(), "150,000000000000000000");
  edit.SetDecimals(1);
  EXPECT_EQ(edit.text(), "150,0");
  int changes = 0;
  edit.OnChange = [&changes](QObject*) { ++changes; };
  // 150 already shows "150,0", so this SetValue changes no text and fires no OnChange; only the
  // switch to 2 does.
  edit.SetValue(150);
  edit.SetValue(2);
  EXPECT_EQ(changes, 1) << "only a new text is a change";
}

}  // namespace
