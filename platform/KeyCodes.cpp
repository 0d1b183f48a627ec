/*
 * Converts between Qt keys and virtual key codes in both directions, and packs Qt's modifiers and
 * mouse buttons into a TShiftState. Digits, letters and function keys map by offset within their
 * ranges. Everything else goes through two tables. The keypad table is searched first when the
 * keypad modifier is set, and in reverse whenever a code matches it.
 */
#include "platform/KeyCodes.h"

#include <array>

namespace {

struct KeyPair {
  int qt;
  int vk;
};

// Keys whose code does not follow from a range.
constexpr std::array<KeyPair, 24> kKeys = {{
    {Qt::Key_Backspace, VK_BACK},    {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},     {Qt::Key_Enter, VK_RETURN},     {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},   {Qt::Key_Alt, VK_MENU},         {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},       {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},           {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},             {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},     {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},   {Qt::Key_Minus, VK_OEM_MINUS},  {Qt::Key_Period, VK_OEM_PERIOD},
}};

// Period and Comma both give VK_DECIMAL, which maps back to Key_Period.
constexpr std::array<KeyPair, 6> kKeypadOperators = {{
    {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},
    {Qt::Key_Comma, VK_DECIMAL},
    {Qt::Key_Slash, VK_DIVIDE},
}};

}  // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers & Qt::KeypadModifier;
  // Key_5 gives '5', or VK_NUMPAD0 + 5 with the keypad modifier.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? VK_NUMPAD0 : '0') + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
  if (keypad) {
    for (const KeyPair& pair : kKeypadOperators) {
      if (pair.qt == qtKey) return pair.vk;
    }
  }
  // Key_Equal shares VK_OEM_PLUS with Key_Plus, and that code maps back to Key_Plus.
  if (qtKey == Qt::Key_Equal) return VK_OEM_PLUS;
  for (const KeyPair& pair : kKeys) {
    if (pair.qt == qtKey) return pair.vk;
  }
  return 0;
}

int VirtualKeyOf(const QKeyEvent& event) { return VirtualKeyFromQt(event.key(), event.modifiers()); }

int QtKeyFromVirtualKey(int vk, Qt::KeyboardModifiers* keypad) {
  // Cleared first so that every return below leaves a defined modifier.
  if (keypad) *keypad = Qt::NoModifier;
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= VK_F1 && vk <= VK_F24) return Qt::Key_F1 + (vk - VK_F1);
  // Assumes the ten keypad digit codes run consecutively from VK_NUMPAD0, as the forward mapping
  // does.
  if (vk >= VK_NUMPAD0 && vk < VK_NUMPAD0 + 10) {
    if (keypad) *keypad = Qt::KeypadModifier;
    return Qt::Key_0 + (vk - VK_NUMPAD0);
  }
  for (const KeyPair& pair : kKeypadOperators) {
    if (pair.vk != vk) continue;
    if (keypad) *keypad = Qt::KeypadModifier;
    return pair.qt;
  }
  for (const KeyPair& pair : kKeys) {
    if (pair.vk == vk) return pair.qt;
  }
  return Qt::Key_unknown;
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}
