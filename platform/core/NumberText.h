#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/TextBuffer.h"

// Number text shared by the tables, the editors and every text export.

// The decimal separator of the user's locale. One process-wide value, taken
// from the system locale at start-up; tests set it explicitly.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// The character between groups of three digits, where a format asks for it.
char ThousandSeparator();
void SetThousandSeparator(char separator);
// Both separators from the system locale.
void InitDecimalSeparatorFromLocale();

// Fixed-point text with exactly `decimals` decimals ("0.000000" pattern):
// decimal rounding of the exact binary value, halves away from zero, at least
// one integer digit, no sign on a result that rounds to zero.
std::string FormatFixed(double value, int decimals, char separator = '.');
// FormatFixed appended to `out`, for texts built in one buffer.
void AppendFixed(std::string& out, double value, int decimals, char separator = '.');
void AppendFixed(TextBuffer& out, double value, int decimals, char separator = '.');
// A whole number in decimal digits, '-' in front of a negative one.
void AppendInteger(TextBuffer& out, std::int64_t value);
// FormatFixed through exact decimal expansion only, without the fast path
// used for everyday magnitudes; both must agree digit for digit.
std::string FormatFixedExact(double value, int decimals, char separator = '.');
// The same with the locale's separator, for what the user sees.
std::string FormatFixedLocal(double value, int decimals);

// Exponent text with `precision` significant digits and at least
// `exponentDigits` exponent digits, e.g. 1.50000E+00, -2.00000E-01.
std::string FormatExponent(double value, int precision, int exponentDigits, char separator = '.');
// FormatExponent through exact decimal expansion only; both agree digit for digit.
std::string FormatExponentExact(double value, int precision, int exponentDigits, char separator = '.');

// General text of a value as the grid cells and footers show it: rounded
// to 15 significant digits (halves away from zero), trailing zeros dropped;
// plain notation while the decimal exponent lies in -5 < e < 15, otherwise
// exponent form with an unpadded exponent (1E15, -2.5E-7). Zero is "0".
std::string FormatGeneral(double value, char separator = '.');
std::string FormatGeneralLocal(double value);

// Fixed text of the number fields: `decimals` (0..18) decimals, but never
// more than 18 significant digits, the rest filled with zeros; halves away
// from zero. Agrees with FormatFixed wherever 18 digits are enough.
std::string FormatFixedLimited(double value, int decimals, char separator = '.');

// Right-aligns text in a field of `width` characters; a longer text stays whole.
std::string PadLeft(std::string text, std::size_t width);

// Raised when a typed text is not a number; the message names the text.
struct ConvertError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A typed number: optional blanks, optional sign, digits with at most one
// decimal separator (',' or the locale's), optional exponent. No hex, no
// inf or nan. nullopt on anything else.
std::optional<double> TryParseNumber(std::string_view text);
// The same with `separator` in place of the locale's (a file's '.').
std::optional<double> TryParseNumber(std::string_view text, char separator);
// The same, raising ConvertError with "'<text>' is not a valid floating point value".
double ParseNumber(std::string_view text);

// A whole number: optional blanks, optional sign, decimal digits only
// (no separator, no exponent), within the signed 32-bit range. nullopt on
// anything else.
std::optional<std::int32_t> TryParseInteger(std::string_view text);
// The same, raising ConvertError with "'<text>' is not a valid integer value".
std::int32_t ParseInteger(std::string_view text);

// A value made a whole number, halves to the even neighbour. A value beyond
// the signed 32-bit range, infinite or NaN raises ConvertError
// ("'<general text>' is not within the integer range") rather than wrapping.
std::int32_t RoundToInteger(double value);

// A coordinate or constant value as the model stores it, in single
// precision. One beyond the coordinate bound (CoordinateBound.h) raises
// ConvertError ("Floating point overflow"): past it the normals would
// overflow and the project could not be saved.
float CheckedSingle(double value);
// ParseNumber followed by CheckedSingle.
float ParseSingle(std::string_view text);
