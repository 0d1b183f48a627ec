#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// How a number field keeps its value in range and shows it as text.

inline constexpr int kMaxNumberDecimals = 18;

struct NumberFieldFormat {
  double MinValue = 0;
  double MaxValue = 100;
  int Decimals = 2;
  char Separator = '.';
};

// The value moved into MinValue..MaxValue; equal limits mean no limits.
double CheckValue(double value, double minValue, double maxValue);

// The text of a value: fixed-point with Decimals decimals, no thousands
// separators.
std::string FormatNumberField(double value, const NumberFieldFormat& format);

// The text a written value leaves in the field: checked, then formatted.
std::string NumberFieldText(double value, const NumberFieldFormat& format);

// The value of a field's text; MinValue for a text that is not a number, so
// a reader never meets a conversion error.
double NumberFieldValue(std::string_view text, double minValue);
// The same, raising ConvertError for a text that is not a number (empty
// included), for readers that must not go on with a made-up value.
double CheckedNumberFieldValue(std::string_view text);

// The whole-number value of a field: 0 for an empty text; otherwise the
// value's general text (15 significant digits) read as a 32-bit integer,
// so a fraction, an exponent or a value beyond 32 bits raises ConvertError.
// The plain form reads a text that is not a number as MinValue, the
// checked form raises for it.
std::int32_t NumberFieldInteger(std::string_view text, double minValue);
std::int32_t CheckedNumberFieldInteger(std::string_view text);

// Leaving a field with a text. An empty text stands for MinValue. A text
// that is not a number, or a number outside MinValue..MaxValue (unless the
// limits are equal), is refused; an accepted one comes back reformatted.
struct ExitDecision {
  bool Accepted = false;
  std::string Text;  // the field's new text when accepted
};
ExitDecision DecideExit(std::string_view text, const NumberFieldFormat& format);
