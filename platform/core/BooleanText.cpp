/*
 * Formats and parses Boolean text. Only the exact words "true" and "false" are accepted, with
 * ASCII case folding and no trimming of spaces.
 */
#include "platform/core/BooleanText.h"

#include "platform/core/NumberText.h"

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only A to Z are folded, and `lower` must already be lowercase; for example "TrUe" matches
    // "true".
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::string BoolToText(bool value) { return value ? "True" : "False"; }

bool IsTrueText(std::string_view text) { return EqualsIgnoringCase(text, "true"); }

bool ParseBoolean(std::string_view text) {
  if (IsTrueText(text)) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  // Anything else, including the empty string, raises ConvertError.
  throw ConvertError("'" + std::string(text) + "' is not a valid boolean value");
}
