#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// What a numeric editor lets into its text, one bit each: anything at all,
// a decimal separator, a leading sign.
enum TEditOption : std::uint8_t { eoAllowAll = 1u << 0, eoAllowFloat = 1u << 1, eoAllowSigns = 1u << 2 };
using TEditOptions = std::uint8_t;

// Whether a typed character goes into the text, replacing the selection
// (selStart, selLength). Without eoAllowAll: Ctrl+C, Tab, Ctrl+V, Ctrl+X
// and Backspace pass, as do digits; a separator only with eoAllowFloat and
// while the text holds none outside the selection; a sign only with
// eoAllowSigns and only where the text starts.
bool AcceptsNumericKey(std::u16string_view text, int selStart, int selLength, char16_t key, TEditOptions options,
                       char16_t separator);

// Pasted text made fit to go in at `at` of `rest` (the text without the
// selection it replaces): digits; a separator only where `rest` holds none
// (the first one); a sign only at position 0 of the result.
std::u16string CleanPastedNumber(std::u16string_view pasted, std::u16string_view rest, int at, TEditOptions options,
                                 char16_t separator);

// The number in an editor's text: digits, the first separator (with
// eoAllowFloat) and a sign in front (with eoAllowSigns); nothing else. A
// lone sign or nothing at all reads "0".
std::u16string CleanNumberText(std::u16string_view text, TEditOptions options, char16_t separator);
