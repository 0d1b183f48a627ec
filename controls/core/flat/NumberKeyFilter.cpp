/*
 * Decides whether a typed character or a whole pasted text keeps a number field's text a valid
 * partial number. FilterNumberKey builds the text without the selection and the text with the key
 * in its place. CheckKey then tests both in a fixed order, so the first rule that fails names the
 * refusal. A lone minus or separator is rewritten into a starter number instead of being inserted.
 */
#include "controls/core/flat/NumberKeyFilter.h"

#include <algorithm>

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The characters that may occur only once in a number's text.
bool IsSingleUse(char16_t c, char16_t separator) {
  return c == u'-' || c == u'E' || c == u'e' || c == separator;
}

// Characters behind the first separator; 0 without one.
std::size_t DecimalsIn(std::u16string_view text, char16_t separator) {
  const std::size_t at = text.find(separator);
  return at == std::u16string_view::npos ? 0 : text.size() - at - 1;
}

KeyRefusal CheckKey(std::u16string_view rest, std::u16string_view typed, char16_t key,
                    const NumberTextRules& rules) {
  const char16_t separator = rules.Separator;
  if (!IsDigit(key) && !IsSingleUse(key, separator)) return KeyRefusal::NotNumberCharacter;
  // Duplicates are looked for in `rest`, so typing '-' over a selected '-' is allowed; 'E' and 'e'
  // are counted separately.
  if (IsSingleUse(key, separator) && rest.find(key) != std::u16string_view::npos)
    return KeyRefusal::AlreadyPresent;
  if (key == u'-' && !(rules.MinValue < 0)) return KeyRefusal::NoNegatives;
  if (key == separator && rules.Decimals == 0) return KeyRefusal::NoDecimals;
  // Every character after the separator counts, exponent included: typing '4' at the end of "12.3"
  // with Decimals 1 gives 2 and is refused.
  if (DecimalsIn(typed, separator) > static_cast<std::size_t>(std::max(rules.Decimals, 0)))
    return KeyRefusal::TooManyDecimals;
  if (key == u'-' && typed.front() != u'-') return KeyRefusal::MinusNotFirst;
  return KeyRefusal::None;
}

}  // namespace

NumberKeyResult FilterNumberKey(std::u16string_view text, int selStart, int selLength, char16_t key,
                                const NumberTextRules& rules) {
  // Selection values are clamped into the text, so a negative start counts as 0 and an overlong
  // length stops at the end of the text.
  const std::size_t start = std::min<std::size_t>(std::max(selStart, 0), text.size());
  const std::size_t end = std::min<std::size_t>(start + std::max(selLength, 0), text.size());
  const std::u16string before(text.substr(0, start));
  const std::u16string_view after = text.substr(end);
  const std::u16string rest = before + std::u16string(after);
  const std::u16string typed = before + key + std::u16string(after);

  NumberKeyResult result;
  result.Refusal = CheckKey(rest, typed, key, rules);
  if (result.Refusal != KeyRefusal::None) {
    result.Action = NumberKeyAction::Refuse;
  } else if (typed == u"-") {
    result = {NumberKeyAction::ReplaceText, KeyRefusal::None, u"-0", 1, 1};
  } else if (typed.size() == 1 && typed.front() == rules.Separator) {
    result = {NumberKeyAction::ReplaceText, KeyRefusal::None, std::u16string{u'0', rules.Separator, u'0'}, 2,
              1};
  }
  return result;
}

bool NumberTextAllowed(std::u16string_view text, const NumberTextRules& rules) {
  const char16_t separator = rules.Separator;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!IsDigit(c) && !IsSingleUse(c, separator)) return false;
    if (IsSingleUse(c, separator) && text.find(c, i + 1) != std::u16string_view::npos) return false;
  }
  const std::size_t minus = text.find(u'-');
  // A minus passes only at index 0, and only when MinValue is below 0.
  if (minus != std::u16string_view::npos && (minus != 0 || !(rules.MinValue < 0))) return false;
  if (rules.Decimals == 0 && text.find(separator) != std::u16string_view::npos) return false;
  return DecimalsIn(text, separator) <= static_cast<std::size_t>(std::max(rules.Decimals, 0));
}
