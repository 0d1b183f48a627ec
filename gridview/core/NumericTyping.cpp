/*
 * Decides which keys a numeric editor takes and strips pasted or whole texts down to digits, at
 * most one separator and a leading sign, as the options allow.
 */
#include "gridview/core/NumericTyping.h"

namespace {

// These control characters are Ctrl+C, Tab, Ctrl+V, Ctrl+X and Backspace, which always pass.
constexpr char16_t kCopy = 3, kTab = 9, kPaste = 22, kCut = 24, kBackspace = 8;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSign(char16_t c) { return c == u'+' || c == u'-'; }

}  // namespace

bool AcceptsNumericKey(std::u16string_view text, int selStart, int selLength, char16_t key, TEditOptions options,
                       char16_t separator) {
  if (options & eoAllowAll) return true;
  switch (key) {
    case kCopy:
    case kTab:
    case kPaste:
    case kCut:
    case kBackspace:
      return true;
    default:
      break;
  }
  if (IsDigit(key)) return true;
  if (key == separator) {
    if (!(options & eoAllowFloat)) return false;
    const std::size_t held = text.find(separator);
    if (held == std::u16string_view::npos) return true;
    const auto at = static_cast<int>(held);
    // A second separator is taken only when the selection covers the one already there, since
    // typing replaces it: in "1.5" with selection start 1 and length 1, it is taken.
    return at >= selStart && at < selStart + selLength;
  }
  // A sign is taken only at the start of the text.
  if (IsSign(key)) return (options & eoAllowSigns) && selStart == 0;
  return false;
}

std::u16string CleanPastedNumber(std::u16string_view pasted, std::u16string_view rest, int at, TEditOptions options,
                                 char16_t separator) {
  // A separator is allowed only when the unchanged text holds none, and then only the first pasted
  // one is kept.
  bool separatorAllowed = (options & eoAllowFloat) && rest.find(separator) == std::u16string_view::npos;
  std::u16string kept;
  for (char16_t c : pasted) {
    if (IsDigit(c)) {
      kept += c;
    } else if (c == separator && separatorAllowed) {
      kept += c;
      separatorAllowed = false;
    } else if (IsSign(c) && (options & eoAllowSigns) && at + static_cast<int>(kept.size()) == 0) {
      kept += c;
    }
  }
  return kept;
}

std::u16string CleanNumberText(std::u16string_view text, TEditOptions options, char16_t separator) {
  // The whole text cleaned as if pasted into an empty editor.
  const std::u16string kept = CleanPastedNumber(text, {}, 0, options, separator);
  // Nothing left, or a lone sign, reads as 0.
  if (kept.empty() || kept == u"-" || kept == u"+") return u"0";
  return kept;
}
