/*
 * Drives a small dialog through KeyRouter with real key clicks. The router, installed on the
 * window, decides where Tab, arrows, Enter, Escape, Alt letters, F1 and the keypad decimal go, and
 * asks controls through DialogCodes, DialogKey and DialogChar. Each test starts with name focused
 * in an active window. Press sends each key to whatever holds focus at that moment, so earlier
 * presses decide where later ones land.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "platform/Control.h"
#include "platform/HelpContext.h"
#include "platform/KeyRouter.h"
#include "platform/TabOrder.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

// A push button answering the window's keys the way the library's buttons
// do: Enter when focused or default, Escape when cancel, its accelerator
// when focused or with Alt.
class DialogButton : public ControlMixin<QWidget> {
 public:
  DialogButton(const QString& caption, QWidget* parent) : ControlMixin(parent), caption_(caption) {
    setFocusPolicy(Qt::StrongFocus);
  }
  // Adds the button flag to the native codes, marking this control as a button to the router.
  unsigned DialogCodes(unsigned native) const override { return native | DLGC_BUTTON; }
  bool DialogKey(int key, TShiftState shift) override {
    // Enter counts for the focused button or the default one; Escape counts only for the cancel
    // button and only with no modifier held.
    const bool pressed = (key == VK_RETURN && (hasFocus() || isDefault)) ||
                         (key == VK_ESCAPE && isCancel && shift == 0);
    clicks += pressed;
    return pressed;
  }
  bool DialogChar(char16_t ch, TShiftState shift) override {
    // An unfocused button takes its accelerator only while Alt is held; a caption without an
    // accelerator character never matches.
    const bool pressed = IsAccelerator(ch, caption_) && (hasFocus() || (shift & ssAlt));
    clicks += pressed;
    return pressed;
  }

  bool isDefault = false;
  bool isCancel = false;
  int clicks = 0;

 private:
  QString caption_;
};

// A small dialog: a name edit, a notes box, a row of buttons in a group,
// and two edits Tab must skip. Tab order: name, OK, Apply, Cancel, notes.
class KeyRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    name = new QLineEdit(&window);
    notes = new QPlainTextEdit(&window);
    auto* buttons = new QWidget(&window);
    apply = new DialogButton("&Apply", buttons);
    ok = new DialogButton("OK", buttons);
    cancel = new DialogButton("Cancel", buttons);
    hidden = new QLineEdit(&window);
    disabled = new QLineEdit(&window);
    // The hidden and the disabled edit cannot take focus, so Tab must pass them by.
    hidden->hide();
    disabled->setEnabled(false);
    // Lets Tab leave the notes box; one test turns this off to show that the box then types the
    // tab.
    notes->setTabChangesFocus(true);
    ok->isDefault = true;
    cancel->isCancel = true;
    SetTabOrder(buttons, 1);
    // Puts ok first within the buttons group, ahead of apply, although apply was created first.
    SetTabOrder(ok, 0);
    SetHelpContext(name, 41);
    SetHelpContextHandler([this](int context, HelpAsker) { helpShown.push_back(context); });
    // Installed before the window is shown; a later test relies on showing to reset the keyboard
    // cues.
    KeyRouter::Install(&window);
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    // Key clicks reach the focused widget only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    name->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), name);
  }
  // Clears the handler so no later test calls into this destroyed fixture.
  void TearDown() override { SetHelpContextHandler(nullptr); }

  // As the keyboard does it: to the widget that has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  QWidget window;
  QLineEdit* name;
  QPlainTextEdit* notes;
  DialogButton* apply;
  DialogButton* ok;
  DialogButton* cancel;
  QLineEdit* hidden;
  QLineEdit* disabled;
  std::vector<int> helpShown;
};

TEST_F(KeyRouterTest, TabFollowsTheTabOrder) {
  // From name, Tab goes through the group in its tab order, then to notes and back round to name.
  const std::vector<QWidget*> forward = {ok, apply, cancel, notes, name};
  for (QWidget* expected : forward) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected);
  }
  // Backtab from name wraps back to notes, then reaches cancel.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), notes);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), cancel);

  notes->setTabChangesFocus(false);
  notes->setFocus();
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), notes) << "a box that keeps Tab types it";
  EXPECT_EQ(notes->toPlainText(), "\t");
}

TEST_F(KeyRouterTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
  Press(Qt::Key_Return);
  EXPECT_EQ(ok->clicks, 1);
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(ok->clicks, 2);
  Press(Qt::Key_Escape);
  EXPECT_EQ(cancel->clicks, 1);
  EXPECT_EQ(apply->clicks, 0);

  // With apply focused, apply answers Enter itself, and ok is not pressed although it is the
  // default.
  apply->setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(apply->clicks, 1) << "the focused button goes first";
  EXPECT_EQ(ok->clicks, 2);

  notes->setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(ok->clicks, 2) << "a multi-line box keeps Enter";
  EXPECT_EQ(notes->toPlainText(), "\n");
}

TEST_F(KeyRouterTest, AltAndALetterPressesTheButtonWithThatAccelerator) {
  Press(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(apply->clicks, 1);
  EXPECT_TRUE(name->text().isEmpty());

  Press(Qt::Key_A);
  EXPECT_EQ(name->text(), "a") << "an edit keeps its characters";
  EXPECT_EQ(apply->clicks, 1);

  ok->setFocus();
  // The caption "OK" has no accelerator and apply is not focused, so this press clicks nothing.
  Press(Qt::Key_A);
  EXPECT_EQ(apply->clicks, 1) << "without Alt only the focused control's accelerator counts";
  apply->setFocus();
  Press(Qt::Key_A);
  EXPECT_EQ(apply->clicks, 2);
}

TEST_F(KeyRouterTest, ArrowsMoveAmongButtonsButStayInEdits) {
  apply->setFocus();
  // Arrows follow the group's tab order ok, apply, cancel rather than creation order. Right from
  // apply reaches cancel, and two lefts from cancel go to apply, then ok.
  Press(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), cancel);
  Press(Qt::Key_Left);
  Press(Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), ok);
  name->setFocus();
  // The line edit keeps the arrow key, so focus stays in it.
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), name);
}

TEST_F(KeyRouterTest, TheKeypadDecimalKeyTypesTheSeparator) {
  Press(Qt::Key_1);
  // The keypad period types the test locale's separator, while the plain period key still types
  // '.'.
  Press(Qt::Key_Period, Qt::KeypadModifier);
  Press(Qt::Key_5);
  Press(Qt::Key_Period);
  EXPECT_EQ(name->text(), QString("1") + kTestDecimalSeparator + "5.");
}

TEST_F(KeyRouterTest, F1ShowsTheFocusedControlsHelp) {
  Press(Qt::Key_F1);
  apply->setFocus();
  // apply has no help context, so nothing is added for it and only name's 41 is recorded.
  Press(Qt::Key_F1);
  EXPECT_EQ(helpShown, (std::vector<int>{41}));
}

TEST_F(KeyRouterTest, KeyboardCuesAppearWithTabAndAlt) {
  const KeyRouter* router = KeyRouter::Of(name);
  ASSERT_NE(router, nullptr);
  EXPECT_FALSE(FocusRectsVisible(name));
  EXPECT_FALSE(AcceleratorsVisible(name));
  Press(Qt::Key_Tab);
  EXPECT_TRUE(FocusRectsVisible(ok));
  EXPECT_FALSE(AcceleratorsVisible(ok));
  // Alt is what shows accelerators; Tab alone shows only focus rectangles.
  Press(Qt::Key_Alt, Qt::AltModifier);
  EXPECT_TRUE(AcceleratorsVisible(ok));
  window.hide();
  window.show();
  EXPECT_FALSE(router->FocusRectsVisible()) << "hidden again each time the window is shown";
  EXPECT_FALSE(router->AcceleratorsVisible());

  QWidget plain;
  EXPECT_TRUE(FocusRectsVisible(&plain)) << "windows without a router always show both";
  EXPECT_TRUE(AcceleratorsVisible(&plain));
}

}  // namespace
