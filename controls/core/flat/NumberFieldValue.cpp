/*
 * Keeps a number field's value inside its limits and converts between value and text. DecideExit
 * ties these together: it parses the text, checks the range, reformats the number and reads it
 * back, so the text that stays matches the stored value.
 */
#include "controls/core/flat/NumberFieldValue.h"

#include <algorithm>

#include "platform/core/NumberText.h"

namespace {

// Goes through the value's general text, so the integer conversion only succeeds where that text
// is a plain whole number.
std::int32_t IntegerOfValue(double value) { return ParseInteger(FormatGeneral(value)); }

}  // namespace

double CheckValue(double value, double minValue, double maxValue) {
  if (minValue == maxValue) return value;
  if (value < minValue) return minValue;
  if (value > maxValue) return maxValue;
  return value;
}

std::string FormatNumberField(double value, const NumberFieldFormat& format) {
  // Decimals outside 0..kMaxNumberDecimals are clamped, so -1 formats with 0 decimals.
  return FormatFixedLimited(value, std::clamp(format.Decimals, 0, kMaxNumberDecimals), format.Separator);
}

std::string NumberFieldText(double value, const NumberFieldFormat& format) {
  return FormatNumberField(CheckValue(value, format.MinValue, format.MaxValue), format);
}

double NumberFieldValue(std::string_view text, double minValue) {
  return TryParseNumber(text).value_or(minValue);
}

double CheckedNumberFieldValue(std::string_view text) { return ParseNumber(text); }

std::int32_t NumberFieldInteger(std::string_view text, double minValue) {
  return text.empty() ? 0 : IntegerOfValue(NumberFieldValue(text, minValue));
}

std::int32_t CheckedNumberFieldInteger(std::string_view text) {
  return text.empty() ? 0 : IntegerOfValue(CheckedNumberFieldValue(text));
}

ExitDecision DecideExit(std::string_view text, const NumberFieldFormat& format) {
  const std::string shown = text.empty() ? FormatNumberField(format.MinValue, format) : std::string(text);
  const std::optional<double> number = TryParseNumber(shown);
  if (!number) return {};
  const bool limited = format.MinValue != format.MaxValue;
  if (limited && (*number < format.MinValue || *number > format.MaxValue)) return {};
  // The reformatted text is read back and written as the value, so what
  // stays is rounded to Decimals and checked against the limits.
  const std::string rounded = FormatNumberField(*number, format);
  // Example: with Decimals 2, limits 0..100 and text "3.456", the text parses, is in range,
  // formats to "3.46" and comes back as "3.46".
  return {true, NumberFieldText(NumberFieldValue(rounded, format.MinValue), format)};
}
