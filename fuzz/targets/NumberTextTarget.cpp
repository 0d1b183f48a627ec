// Number text. A typed text is a number exactly when the parser says so, and
// then a finite one that its 17-digit exponent text gives back bit for bit;
// the fast and the exact formatters agree digit for digit on any double; a
// fixed-point text read back shows the same; CheckedSingle refuses exactly
// the values beyond the coordinate bound.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzCheck.h"
#include "platform/core/CoordinateBound.h"
#include "platform/core/NumberText.h"

namespace {

void CheckTypedText(std::string_view text) {
  const std::optional<double> value = TryParseNumber(text);
  bool raised = false;
  try {
    const double parsed = ParseNumber(text);
    FuzzCheck(value && std::memcmp(&parsed, &*value, sizeof parsed) == 0, "ParseNumber agrees with TryParseNumber");
  } catch (const ConvertError&) {
    raised = true;
  }
  FuzzCheck(raised == !value, "ParseNumber raises exactly on what is not a number");
  if (!value) return;
  FuzzCheck(std::isfinite(*value), "a typed number is finite");
  const double back = ParseNumber(FormatExponent(*value, 17, 3, DecimalSeparator()));
  FuzzCheck(std::memcmp(&back, &*value, sizeof back) == 0 || (back == 0 && *value == 0),
            "17 significant digits give the number back");
}

void CheckFormatting(double value, int decimals, int precision) {
  const char separator = DecimalSeparator();
  const std::string fixed = FormatFixed(value, decimals, separator);
  FuzzCheck(fixed == FormatFixedExact(value, decimals, separator), "fast and exact fixed-point texts agree");
  FuzzCheck(FormatExponent(value, precision, 2) == FormatExponentExact(value, precision, 2),
            "fast and exact exponent texts agree");
  if (!std::isfinite(value)) return;
  FuzzCheck(FormatFixed(ParseNumber(fixed), decimals, separator) == fixed, "a fixed-point text read back shows the same");
  bool refused = false;
  try {
    CheckedSingle(value);
  } catch (const ConvertError&) {
    refused = true;
  }
  FuzzCheck(refused == !WithinCoordinateBound(value), "CheckedSingle refuses exactly past the coordinate bound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetDecimalSeparator(size > 0 && data[0] % 2 == 1 ? ',' : '.');
  CheckTypedText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size >= 10) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    CheckFormatting(value, data[8] % 16, 1 + data[9] % 17);
  }
  return 0;
}
