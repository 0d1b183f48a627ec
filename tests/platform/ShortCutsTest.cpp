/*
 * Checks how a key and its modifiers pack into a TShortCut, and its conversion to menu text and to
 * QKeySequence and back. Also maps Qt key events to the virtual key codes that shortcuts use.
 */
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "platform/ShortCuts.h"

namespace {

// 32808 is 0x8028; ShortCutKey and ShortCutShiftState split it back into the key and Alt.
static_assert(ShortCut(VK_DOWN, ssAlt) == 32808);
static_assert(ShortCutKey(32808) == VK_DOWN && ShortCutShiftState(32808) == ssAlt);
static_assert(ShortCut(VK_DOWN, ssAlt | ssLeft | ssDouble) == 32808, "mouse state is no part of a shortcut");

struct ShortCutCase {
  TShortCut shortcut;
  const char* text;
};

// The word, the key sequence and the menu text agree both ways.
TEST(ShortCuts, WordsAndKeySequences) {
  const ShortCutCase cases[] = {
      {32808, "Alt+Down"},
      {scCtrl | 'N', "Ctrl+N"},
      {scCtrl | scAlt | 'W', "Ctrl+Alt+W"},
      {VK_F1 + 8, "F9"},
      {scCtrl | (VK_F1 + 10), "Ctrl+F11"},
      {scAlt | (VK_F1 + 3), "Alt+F4"},
      {scShift | VK_DELETE, "Shift+Del"},
      {scCtrl | '0', "Ctrl+0"},
      {VK_RETURN, "Return"},
      {VK_ADD, "Num++"},
      {scCtrl | (VK_NUMPAD0 + 5), "Ctrl+Num+5"},
  };
  for (const ShortCutCase& c : cases) {
    EXPECT_EQ(ShortCutToText(c.shortcut).toStdString(), c.text);
    // Each sequence's portable text must read back to the same shortcut, so text and sequence
    // agree in both directions.
    EXPECT_EQ(KeySequenceToShortCut(QKeySequence::fromString(c.text, QKeySequence::PortableText)), c.shortcut)
        << c.text;
  }
}

TEST(ShortCuts, NothingForKeysWithoutACode) {
  EXPECT_TRUE(ShortCutToKeySequence(0).isEmpty());
  // 0xFF is no key code, so even with Ctrl held the sequence is empty rather than a bare modifier.
  EXPECT_TRUE(ShortCutToKeySequence(scCtrl | 0xFF).isEmpty());
  EXPECT_EQ(KeySequenceToShortCut(QKeySequence()), 0);
  EXPECT_EQ(KeySequenceToShortCut(QKeySequence(Qt::Key_VolumeUp)), 0);
}

TEST(KeyCodes, KeyEventsInKeyCodes) {
  const QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(ShortCutOf(altDown), 32808);
  // Qt reports Shift+Tab as Backtab, and this maps it back to the Tab key. Keypad Enter, period
  // and comma map to Return and the decimal key.
  EXPECT_EQ(VirtualKeyFromQt(Qt::Key_Backtab, Qt::ShiftModifier), VK_TAB);
  EXPECT_EQ(VirtualKeyFromQt(Qt::Key_Enter, Qt::KeypadModifier), VK_RETURN);
  EXPECT_EQ(VirtualKeyFromQt(Qt::Key_Period, Qt::KeypadModifier), VK_DECIMAL);
  EXPECT_EQ(VirtualKeyFromQt(Qt::Key_Comma, Qt::KeypadModifier), VK_DECIMAL);
  EXPECT_EQ(VirtualKeyFromQt(Qt::Key_Period, Qt::NoModifier), VK_OEM_PERIOD);
  EXPECT_EQ(VirtualKeyFromQt(Qt::Key_7, Qt::KeypadModifier), VK_NUMPAD0 + 7);
  // A key without a virtual code gives 0.
  EXPECT_EQ(VirtualKeyFromQt(Qt::Key_VolumeUp, Qt::NoModifier), 0);
  // Mouse buttons fold into the same shift state as the keyboard modifiers.
  EXPECT_EQ(ShiftStateFromQt(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton | Qt::MiddleButton),
            ssShift | ssCtrl | ssLeft | ssMiddle);
}

}  // namespace
