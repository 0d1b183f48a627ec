#pragma once
#include <string>
#include <string_view>

// What a number field lets the user type: a decimal number with at most
// Decimals characters behind the field's separator, a leading minus only
// where negative values are allowed, and an exponent letter.

struct NumberTextRules {
  int Decimals = 2;
  double MinValue = 0;
  char16_t Separator = u'.';
};

// Why a typed character is refused, in the order the checks run.
enum class KeyRefusal {
  None,
  NotNumberCharacter,  // not a digit, '-', 'E', 'e' or the separator
  AlreadyPresent,      // '-', 'E', 'e' or the separator is already outside the selection
  NoNegatives,         // '-' while MinValue is not below 0
  NoDecimals,          // the separator while Decimals is 0
  TooManyDecimals,     // more than Decimals characters would follow the separator
  MinusNotFirst,       // '-' that would not start the text
};

enum class NumberKeyAction {
  Insert,       // the character goes in over the selection
  Refuse,       // the character is swallowed
  ReplaceText,  // the character is swallowed and the text replaced (a lone "-" or separator)
};

struct NumberKeyResult {
  NumberKeyAction Action = NumberKeyAction::Insert;
  KeyRefusal Refusal = KeyRefusal::None;
  // For ReplaceText: the new text and the selection inside it.
  std::u16string Text;
  int SelStart = 0;
  int SelLength = 0;
};

// A printable character typed over the selection [selStart, selStart +
// selLength) of the text. A lone "-" becomes "-0" and a lone separator
// "0<sep>0", each with its last "0" selected, so typing goes on into a
// number.
NumberKeyResult FilterNumberKey(std::u16string_view text, int selStart, int selLength, char16_t key,
                                const NumberTextRules& rules);

// Whether a whole text keeps the rules that typing keeps; a paste or a drop
// may not leave the field in any other state.
bool NumberTextAllowed(std::u16string_view text, const NumberTextRules& rules);
