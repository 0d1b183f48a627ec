// The numeric and spin editors as a user types, pastes, leaves and spins
// them; the decimal separator is ',' here.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gridview/editors/NumericEditor.h"
#include "gridview/editors/SpinEditor.h"
#include "platform/core/SystemMetrics.h"
#include "tests/gridview/HandTimer.h"

namespace {

// An editor of a kind beside another control of a shown window, focused.
template <class Editor>
struct EditorWindow {
  // The editor is 121 by 20, with a second control below it that focus can move to. Focus is
  // waited for because key input and leaving depend on it.
  EditorWindow() {
    editor.setGeometry(0, 0, 121, 20);
    other.setGeometry(0, 30, 100, 20);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Focus();
  }
  void Focus() {
    editor.setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.hasFocus(); }));
  }
  // Moving focus away is what makes the editor rewrite its text in its format.
  void Leave() {
    other.setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.hasFocus(); }));
  }
  std::string Text() const { return editor.text().toStdString(); }

  QWidget window;
  Editor editor{&window};
  QLineEdit other{&window};
};

TEST(NumericEditor, TypingLetsInWhatANumberCanHoldAsTheOptionsAllow) {
  struct Case {
    const char* text;
    int selStart, selLength;  // -1: the caret at the end
    const char* typed;
    TEditOptions options;
    const char* result;
  };
  constexpr TEditOptions kDefault = eoAllowFloat | eoAllowSigns;
  // With default options, "a1,2,3-" keeps 1, the first ',', 2 and 3: the letter, the second
  // separator and a '-' not typed at the start are dropped. A selection covering the ',' may be
  // replaced by a new separator.
  const Case cases[] = {
      {"", -1, 0, "a1,2,3-", kDefault, "1,23"},
      {"", -1, 0, "-5", kDefault, "-5"},
      {"5", -1, 0, "-+", kDefault, "5"},
      {"5", 0, 0, "+", kDefault, "+5"},
      {"1,5", 0, 3, ",", kDefault, ","},       // the selection holds the separator
      {"1,5", 0, 1, ",", kDefault, "1,5"},     // it does not
      {"", -1, 0, "1.5", kDefault, "15"},      // not the locale's separator
      {"", -1, 0, "1,5", eoAllowSigns, "15"},
      {"", -1, 0, "-1", eoAllowFloat, "1"},
      {"1,5", -1, 0, "x.", eoAllowAll, "1,5x."},
  };
  for (const Case& c : cases) {
    EditorWindow<TNumericEditor> w;
    w.editor.SetOptions(c.options);
    w.editor.setText(c.text);
    // A length of 0 puts the caret at selStart with nothing selected. A negative start leaves the
    // caret at the end, where setText put it.
    if (c.selStart >= 0) {
      w.editor.setSelection(c.selStart, c.selLength);
      if (c.selLength == 0) w.editor.setCursorPosition(c.selStart);
    }
    QTest::keyClicks(&w.editor, c.typed);
    EXPECT_EQ(w.Text(), c.result) << c.text << " + " << c.typed;
  }
}

TEST(NumericEditor, EditingKeysWorkAndCtrlOnlyWithCopyPasteAndCut) {
  EditorWindow<TNumericEditor> w;
  w.editor.setText("123");
  // Backspace removes the character before the caret. Home then Delete removes the first
  // character.
  QTest::keyClick(&w.editor, Qt::Key_Backspace);
  EXPECT_EQ(w.Text(), "12");
  QTest::keyClick(&w.editor, Qt::Key_Home);
  QTest::keyClick(&w.editor, Qt::Key_Delete);
  EXPECT_EQ(w.Text(), "2");
  // Ctrl+A types code 1, which the editor drops: nothing is selected.
  QTest::keyClick(&w.editor, Qt::Key_A, Qt::ControlModifier);
  EXPECT_FALSE(w.editor.hasSelectedText());
  w.editor.selectAll();
  // Ctrl+C copies the selection and Ctrl+X cuts it, leaving the editor empty.
  QTest::keyClick(&w.editor, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "2");
  QTest::keyClick(&w.editor, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(w.Text(), "");
}

TEST(NumericEditor, PastedTextIsCleanedAndTheCaretFollowsIt) {
  struct Case {
    const char* text;
    const char* clipboard;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    TEditOptions options;
    const char* result;
  };
  constexpr TEditOptions kDefault = eoAllowFloat | eoAllowSigns;
  // Pasted text is filtered as if typed at the caret: into "3,0" the sign and the second ',' of
  // "-1,5" are dropped, giving "3,015". eoAllowAll pastes it unchanged.
  const Case cases[] = {
      {"", "x-1,5y", Qt::Key_V, Qt::ControlModifier, kDefault, "-1,5"},
      {"3,0", "-1,5", Qt::Key_V, Qt::ControlModifier, kDefault, "3,015"},
      {"", "1,2,3", Qt::Key_Insert, Qt::ShiftModifier, kDefault, "1,23"},
      {"", "x-1,5y", Qt::Key_V, Qt::ControlModifier, eoAllowAll, "x-1,5y"},
  };
  for (const Case& c : cases) {
    EditorWindow<TNumericEditor> w;
    w.editor.SetOptions(c.options);
    w.editor.setText(c.text);
    QApplication::clipboard()->setText(c.clipboard);
    QTest::keyClick(&w.editor, c.key, c.modifiers);
    EXPECT_EQ(w.Text(), c.result) << c.text << " + " << c.clipboard;
    // After a paste the caret is at the end of the text.
    EXPECT_EQ(w.editor.cursorPosition(), w.editor.text().size()) << c.text << " + " << c.clipboard;
  }
}

TEST(NumericEditor, TheValueIsTheCleanedNumberWithinMinAndAPositiveMax) {
  struct Case {
    const char* text;
    double min, max;
    double value;
  };
  // The leading number is read and the rest ignored ("12 kg" gives 12), with 0 for no number. The
  // default minimum 0 raises -5 to 0. A maximum of 0 sets no upper bound, while 10 caps 50.
  const Case cases[] = {
      {"12 kg", 0, 0, 12},   {"1,5", 0, 0, 1.5},    {"", 0, 0, 0},     {"-", 0, 0, 0},     {"none", 0, 0, 0},
      {"-5", 0, 0, 0},       {"-5", -10, 0, -5},    {"50", 0, 10, 10}, {"50", 0, 0, 50},   {"-3", -10, -1, -3},
      {",", 0, 0, 0},        {"-,", -1, 0, 0},      {"7,", 0, 0, 7},
  };
  for (const Case& c : cases) {
    TNumericEditor editor;
    editor.SetMin(c.min);
    editor.SetMax(c.max);
    editor.setText(c.text);
    EXPECT_EQ(editor.Value(), c.value) << c.text << " in " << c.min << ".." << c.max;
    EXPECT_EQ(editor.GetAsFloat(), c.value) << c.text;
  }
}

TEST(NumericEditor, LeavingWritesTheValueInTheEditorsFormat) {
  struct Case {
    const char* text;
    int precision;
    TEditOptions options;
    const char* nullText;
    const char* textAfter;
    const char* shown;
  };
  constexpr TEditOptions kDefault = eoAllowFloat | eoAllowSigns;
  // Precision 2 gives two decimals, while precision 0 or no eoAllowFloat gives the general format.
  // A zero shows the null text, and unreadable text becomes 0,00. The text after is added once,
  // not repeated. eoAllowAll leaves the text as typed.
  const Case cases[] = {
      {"1,5", 2, kDefault, "", "", "1,50"},
      {"1,5", 0, kDefault, "", "", "1,5"},
      {"7", 2, eoAllowSigns, "", "", "7"},  // no decimals: the general format
      {"0", 2, kDefault, "none", "", "none"},
      {"abc", 2, kDefault, "", "", "0,00"},
      {"3", 2, kDefault, "", " kg", "3,00 kg"},
      {"3 kg", 2, kDefault, "", " kg", "3,00 kg"},
      {"abc", 2, kDefault | eoAllowAll, "", "", "abc"},
  };
  for (const Case& c : cases) {
    EditorWindow<TNumericEditor> w;
    w.editor.SetPrecision(c.precision);
    w.editor.SetOptions(c.options);
    w.editor.SetNullText(c.nullText);
    w.editor.SetTextAfter(c.textAfter);
    w.editor.setText(c.text);
    w.Leave();
    EXPECT_EQ(w.Text(), c.shown) << c.text << " " << c.precision;
  }
}

// --- Spinning ------------------------------------------------------------------------

struct SpinWindow : EditorWindow<TSpinEditor> {
  SpinWindow() {
    // The buttons take ownership of the timer, so a raw pointer is kept to tick and inspect it.
    auto owned = std::make_unique<HandTimer>();
    timer = owned.get();
    editor.Buttons().SetRepeatTimer(std::move(owned));
  }
  TSpinButtons& Buttons() { return editor.Buttons(); }
  // Points 2 pixels from the top and 3 from the bottom, centred across, to hit the upper and lower
  // button.
  QPoint Upper() { return {Buttons().width() / 2, 2}; }
  QPoint Lower() { return {Buttons().width() / 2, Buttons().height() - 3}; }

  HandTimer* timer;
};

TEST(SpinEditor, AHeldButtonStepsAtOnceThenAfter400msEvery20ms) {
  SpinWindow w;
  w.editor.setText("5");
  // A press steps at once (5 to 6) and starts a 400 ms timer. The first tick steps and switches to
  // 20 ms, and two more ticks reach 9. Releasing stops the timer.
  QTest::mousePress(&w.Buttons(), Qt::LeftButton, {}, w.Upper());
  EXPECT_EQ(w.Text(), "6");
  EXPECT_TRUE(w.Buttons().IsPressed(TSpinButtons::UpButton));
  EXPECT_TRUE(w.timer->Active());
  EXPECT_EQ(w.timer->Interval(), 400);
  w.timer->Tick();
  EXPECT_EQ(w.Text(), "7");
  EXPECT_EQ(w.timer->Interval(), 20);
  w.timer->Tick();
  w.timer->Tick();
  EXPECT_EQ(w.Text(), "9");
  QTest::mouseRelease(&w.Buttons(), Qt::LeftButton, {}, w.Upper());
  EXPECT_FALSE(w.timer->Active());
  EXPECT_FALSE(w.Buttons().IsPressed(TSpinButtons::UpButton));

  // The down press steps 9 to 8 at once, and its release adds no step. The editor keeps focus
  // after the button clicks.
  QTest::mousePress(&w.Buttons(), Qt::LeftButton, {}, w.Lower());
  EXPECT_EQ(w.Text(), "8");
  EXPECT_EQ(w.timer->Interval(), 400);
  QTest::mouseRelease(&w.Buttons(), Qt::LeftButton, {}, w.Lower());
  EXPECT_EQ(w.Text(), "8");
  EXPECT_TRUE(w.editor.hasFocus());

  QTest::mouseMove(&w.Buttons(), w.Lower());
  EXPECT_TRUE(w.Buttons().IsHot(TSpinButtons::DownButton));
  EXPECT_FALSE(w.Buttons().IsHot(TSpinButtons::UpButton));
}

TEST(SpinEditor, TheUpAndDownKeysPressTheButtonsUnlessTheGridKeepsThem) {
  SpinWindow w;
  w.editor.setText("1,5");
  w.editor.SetIncrement(0.5);
  // With an increment of 0.5, 1,5 becomes 2 and shows without decimals. Key auto-repeats are
  // ignored, and only timer ticks repeat the step.
  QTest::keyPress(&w.editor, Qt::Key_Up);
  EXPECT_EQ(w.Text(), "2");
  EXPECT_TRUE(w.Buttons().IsPressed(TSpinButtons::UpButton));
  // The key's own repeats step nothing: the button repeats.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&w.editor, &repeat);
  EXPECT_EQ(w.Text(), "2");
  w.timer->Tick();
  EXPECT_EQ(w.Text(), "2,5");
  QTest::keyRelease(&w.editor, Qt::Key_Up);
  EXPECT_FALSE(w.timer->Active());
  QTest::keyClick(&w.editor, Qt::Key_Down);
  EXPECT_EQ(w.Text(), "2");

  // With the arrow keys kept, Up neither steps nor starts the timer. The key handler is still
  // called once.
  w.editor.SetKeepArrowKeys(true);
  int keysDown = 0;
  w.editor.OnKeyDown = [&](TCellEditor&, int&, TShiftState) { ++keysDown; };
  QTest::keyClick(&w.editor, Qt::Key_Up);
  EXPECT_EQ(w.Text(), "2");
  EXPECT_FALSE(w.timer->Active());
  EXPECT_EQ(keysDown, 1);
}

TEST(SpinEditor, TheWheelStepsOncePerNotch) {
  SpinWindow w;
  w.editor.setText("0");
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(5, 5), w.editor.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w.editor, &event);
  };
  // One notch is 120 units, so 240 steps twice. Two -60 events add up to one notch, and only the
  // second one steps.
  wheel(240);
  EXPECT_EQ(w.Text(), "2");
  wheel(-60);
  EXPECT_EQ(w.Text(), "2");
  wheel(-60);
  EXPECT_EQ(w.Text(), "1");
}

TEST(SpinEditor, StepsStayWithinMinAndAPositiveMax) {
  SpinWindow w;
  w.editor.SetMax(2);
  w.editor.setText("1");
  // Steps stop at the maximum 2 and then at the minimum 1. Text that is not a number refuses the
  // step and stays as it is.
  for (int i = 0; i < 3; ++i) w.editor.StepUp();
  EXPECT_EQ(w.Text(), "2");
  w.editor.SetMin(1);
  for (int i = 0; i < 3; ++i) w.editor.StepDown();
  EXPECT_EQ(w.Text(), "1");
  // A refused step leaves the text alone.
  w.editor.setText("x");
  w.editor.StepDown();
  EXPECT_EQ(w.Text(), "x");
}

TEST(SpinEditor, TheButtonsSitAtTheRightEdgeInsideTheBorderAndTheTextEndsThere) {
  for (TBorderStyle border : {bsSingle, bsNone}) {
    SpinWindow w;
    w.editor.SetBorderStyle(border);
    // A bsSingle border takes 2 pixels on each side. The buttons are as wide as the system's
    // vertical scroll bar and fill the inner height. The text area ends where the buttons begin,
    // less the border.
    const int b = border == bsSingle ? 2 : 0;
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(w.Buttons().geometry(), QRect(121 - b - width, b, width, 20 - 2 * b)) << border;
    EXPECT_EQ(w.editor.GetEditRect().Right, 121 - 2 * b - width) << border;
  }
}

TEST(SpinEditor, AWholeNumberIsTheValueRoundedHalvesToEven) {
  TSpinEditor editor;
  editor.SetMin(-10);
  // Halves round to even: 2,5 gives 2 and 3,5 gives 4. "-7,6 m" reads as -7.6, allowed by the
  // minimum of -10, and rounds to -8.
  editor.setText("2,5");
  EXPECT_EQ(editor.GetAsInteger(), 2);
  editor.setText("3,5");
  EXPECT_EQ(editor.GetAsInteger(), 4);
  editor.setText("-7,6 m");
  EXPECT_EQ(editor.GetAsInteger(), -8);
}

}  // namespace
