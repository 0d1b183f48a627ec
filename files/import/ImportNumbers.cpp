/*
 * Turns file words into numbers. Real words with a comma are refused, and the rest go through
 * TryParseNumber with '.' as the separator. Integer words go through std::from_chars. The Read
 * functions raise ConvertError where the tests give nothing. Coordinates are scaled and checked
 * against the coordinate bound before they are narrowed to float, and colour components wrap to a
 * byte.
 */
#include "files/import/ImportNumbers.h"

#include <charconv>
#include <cmath>

#include "model/ImportNumberText.h"
#include "platform/core/CoordinateBound.h"
#include "platform/core/NumberText.h"

namespace {

// A comma is never a decimal separator of a file, whatever the locale: it
// separates numbers ("0, 1, 2,").
bool HasComma(std::string_view text) { return text.find(',') != std::string_view::npos; }

bool TryParseInt32(std::string_view text, std::int32_t& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // "+5" is read by skipping the sign, but only when a digit follows, so "+" alone or "+-5" is
  // refused instead of being read as negative.
  if (*first == '+') {  // from_chars takes a minus sign only
    ++first;
    if (first == last || *first < '0' || *first > '9') return false;
  }
  const auto result = std::from_chars(first, last, value);
  // ptr == last rejects trailing text such as "12a"; a value like 3000000000 gives
  // result_out_of_range and is refused too.
  return result.ec == std::errc() && result.ptr == last;
}

}  // namespace

std::string_view WithoutTrailingComma(std::string_view text) {
  if (!text.empty() && text.back() == ',') text.remove_suffix(1);
  return text;
}

bool ValosSzamE(std::string_view text) { return !text.empty() && TryParseNumber(text).has_value(); }

std::optional<double> FileNumberValue(std::string_view text) {
  if (text.empty() || HasComma(text)) return std::nullopt;
  return TryParseNumber(text, '.');
}

bool IsFileNumber(std::string_view text) { return FileNumberValue(text).has_value(); }

std::optional<std::int32_t> FileIntegerValue(std::string_view text) {
  std::int32_t value = 0;
  // Only one trailing comma is dropped: "1," reads as 1, but "1,,," fails.
  if (!TryParseInt32(WithoutTrailingComma(text), value)) return std::nullopt;
  return value;
}

bool EgeszSzamE(std::string_view text) { return FileIntegerValue(text).has_value(); }

double ReadFileReal(std::string_view text) {
  // A comma is refused before the fallback conversion runs, so no locale gets to read it as a
  // separator.
  if (HasComma(text)) throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
  if (const std::optional<double> value = FileNumberValue(text)) return *value;
  // The message names the text as the conversion saw it.
  return ParseNumber(PontbolTizedesJel(std::string(text)));
}

float ReadFileCoordinate(std::string_view text, double scale) {
  return ReadFileCoordinate(ReadFileReal(text), text, scale);
}

float ReadFileCoordinate(double value, std::string_view text, double scale) {
  // The bound is checked on the product, so a word within range can still fail under a large
  // se_Nyujtas; the message names the word as written.
  const double scaled = value * scale;
  if (!WithinCoordinateBound(scaled))
    throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return static_cast<float>(scaled);
}

std::int32_t ReadFileInteger(std::string_view text) {
  if (const std::optional<std::int32_t> value = FileIntegerValue(text)) return *value;
  throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::uint8_t ColorComponent(double value) {
  // fmod keeps the low bits exact for any magnitude without an overflowing
  // cast; past the double range every low bit is zero.
  const double scaled = value * 255.0;
  // An infinite or NaN product, from an infinite input for example, gives component 0.
  if (!std::isfinite(scaled)) return 0;
  // Worked values: 1.0 gives 255; 0.5 gives 127.5, rounded to the even 128; 1.2 gives 306, wrapped
  // to 50; -0.1 gives -25.5, rounded to -26, and fmod keeps -26, which becomes 230.
  const int byte = static_cast<int>(std::fmod(std::nearbyint(scaled), 256.0));
  return static_cast<std::uint8_t>(byte < 0 ? byte + 256 : byte);
}

TColor ColorOfTriple(double red, double green, double blue) {
  return RGB(ColorComponent(red), ColorComponent(green), ColorComponent(blue));
}
