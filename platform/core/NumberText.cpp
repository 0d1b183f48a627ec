#include "platform/core/NumberText.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <langinfo.h>

#include "platform/core/CoordinateBound.h"
#include "platform/core/Rounding.h"

namespace {

std::atomic<char> g_decimalSeparator{'.'};
std::atomic<char> g_thousandSeparator{','};

// Exact decimal expansion of a finite non-negative double: the digits of
// its integer part and of its fraction. Every double is a binary fraction
// m * 2^e, so the expansion terminates.
struct ExactDecimal {
  std::string integer;   // no leading zeros; "0" for zero
  std::string fraction;  // possibly empty
};

// Decimal digits, most significant first, multiplied in place.
void MultiplySmall(std::string& digits, int factor) {
  int carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int d = (*it - '0') * factor + carry;
    *it = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
  while (carry > 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
}

ExactDecimal Expand(double value) {
  int exponent = 0;
  const double mantissa = std::frexp(value, &exponent);  // value = mantissa * 2^exponent
  auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  int e = exponent - 53;
  while (m != 0 && (m & 1) == 0 && e < 0) { m >>= 1; ++e; }
  std::string digits = std::to_string(m);
  if (e >= 0) {
    for (int i = 0; i < e; ++i) MultiplySmall(digits, 2);
    return {digits, ""};
  }
  // m / 2^k = m * 5^k / 10^k
  const int k = -e;
  for (int i = 0; i < k; ++i) MultiplySmall(digits, 5);
  if (static_cast<int>(digits.size()) <= k) digits.insert(0, k - digits.size() + 1, '0');
  ExactDecimal r{digits.substr(0, digits.size() - k), digits.substr(digits.size() - k)};
  return r;
}

// Adds one unit at the last digit of a digit string; returns true on a carry
// out of the most significant digit.
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') { ++*it; return false; }
    *it = '0';
  }
  return true;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

char DecimalSeparator() { return g_decimalSeparator.load(); }
void SetDecimalSeparator(char separator) { g_decimalSeparator.store(separator); }

char ThousandSeparator() { return g_thousandSeparator.load(); }
void SetThousandSeparator(char separator) { g_thousandSeparator.store(separator); }

void InitDecimalSeparatorFromLocale() {
  std::setlocale(LC_NUMERIC, "");
  const char* radix = nl_langinfo(RADIXCHAR);
  SetDecimalSeparator(radix != nullptr && radix[0] != '\0' && radix[1] == '\0' ? radix[0] : '.');
  // A separator of several bytes (a narrow no-break space) or none: the
  // one-byte character that differs from the decimal separator.
  const char* thousands = nl_langinfo(THOUSEP);
  const bool single = thousands != nullptr && thousands[0] != '\0' && thousands[1] == '\0';
  SetThousandSeparator(single ? thousands[0] : DecimalSeparator() == ',' ? '.' : ',');
  // Everything else in the program formats and parses on its own; keep the C
  // library in the neutral locale.
  std::setlocale(LC_NUMERIC, "C");
}

namespace {

using u128 = unsigned __int128;

u128 Pow10(int n) {
  u128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The rounded digits of a non-negative value with `decimals` decimals.
struct FixedDigits {
  std::string integer;
  std::string fraction;
};

FixedDigits RoundExact(double magnitude, int decimals) {
  ExactDecimal x = Expand(magnitude);
  FixedDigits r{x.integer, x.fraction};
  const bool roundUp = r.fraction.size() > static_cast<std::size_t>(decimals) && r.fraction[decimals] >= '5';
  r.fraction.resize(decimals, '0');
  if (roundUp && IncrementDigits(r.fraction) && IncrementDigits(r.integer)) r.integer.insert(r.integer.begin(), '1');
  return r;
}

// The common case, exactly and without big numbers: magnitude * 10^decimals
// as a 128-bit binary fixed-point value, rounded half away from zero.
constexpr int kFastMaxDecimals = 9;
constexpr double kFastLimit = 1e15;

// 10^0 to 10^19, every power a 64-bit value holds.
constexpr std::uint64_t kPowers10[20] = {
    1,           10,           100,           1000,           10000,           100000,           1000000,
    10000000,    100000000,    1000000000,    10000000000,    100000000000,    1000000000000,    10000000000000,
    100000000000000, 1000000000000000, 10000000000000000, 100000000000000000, 1000000000000000000,
    10000000000000000000u};

// magnitude * 10^decimals, rounded: the value read from its bits as
// m / 2^shift with a 53-bit m (subnormals round to zero anyway); below the
// limit the product m * 10^decimals stays under 2^83. Adding half of the
// last place before the shift rounds halves up, away from zero.
//
// With the trailing zero bits of m dropped (shift kept at least 1, so that
// the half stays a whole number) the result is the same; a single-precision
// value, as the model's coordinates are, has at most 24 bits left, and its
// product and rounding then take 64-bit arithmetic.
struct Scaled {
  std::uint64_t m;
  int shift;
};

Scaled Reduced(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - static_cast<int>(bits >> 52);  // at least 3 below the limit
  const int dropped = std::min(std::countr_zero(m), shift - 1);
  return {m >> dropped, shift - dropped};
}

u128 ScaledRounded(double magnitude, int decimals) {
  if (std::bit_cast<std::uint64_t>(magnitude) >> 52 == 0) return 0;
  const Scaled s = Reduced(magnitude);
  const std::uint64_t power = kPowers10[decimals];
  if (s.m <= (std::uint64_t{1} << 62) / power) {
    // The product and its half stay below 2^63; past 63 places it rounds to zero.
    if (s.shift >= 64) return 0;
    return (s.m * power + (std::uint64_t{1} << (s.shift - 1))) >> s.shift;
  }
  if (s.shift >= 128) return 0;
  return (static_cast<u128>(s.m) * power + (static_cast<u128>(1) << (s.shift - 1))) >> s.shift;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly `count` digits of v < 10^count, leading zeros included, written
// backwards from `end`, two at a time.
template <class Unsigned>
void DigitPairsBackwards(Unsigned v, int count, char* end) {
  for (; count >= 2; count -= 2, v /= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs + static_cast<std::size_t>(v % 100) * 2, 2);
  }
  if (count == 1) *--end = static_cast<char>('0' + v);
}

// 32-bit arithmetic where the value allows: a division by 100 costs less.
void FixedDigitsBackwards(std::uint64_t v, int count, char* end) {
  if (v <= UINT32_MAX)
    DigitPairsBackwards(static_cast<std::uint32_t>(v), count, end);
  else
    DigitPairsBackwards(v, count, end);
}

// The decimal digits of v, at least one, written from `out` on; returns
// their end.
char* WriteDigits(std::uint64_t v, char* out) {
  // log10(2) ~ 1233 / 4096 estimates the count from the bits, one
  // comparison corrects it; v | 1 has as many digits and gives zero its one.
  const std::uint64_t nonzero = v | 1;
  const int below = (std::bit_width(nonzero) * 1233) >> 12;
  const int count = below + (nonzero >= kPowers10[below] ? 1 : 0);
  FixedDigitsBackwards(v, count, out + count);
  return out + count;
}

// v / 10^D and v % 10^D with D known to the compiler: a multiplication, not
// a division.
struct Parts {
  std::uint64_t integer, fraction;
};
template <int D>
Parts SplitAt(std::uint64_t v) {
  return {v / kPowers10[D], v % kPowers10[D]};
}
Parts Split(std::uint64_t v, int decimals) {
  switch (decimals) {
    case 0: return SplitAt<0>(v);
    case 1: return SplitAt<1>(v);
    case 2: return SplitAt<2>(v);
    case 3: return SplitAt<3>(v);
    case 4: return SplitAt<4>(v);
    case 5: return SplitAt<5>(v);
    case 6: return SplitAt<6>(v);
    case 7: return SplitAt<7>(v);
    case 8: return SplitAt<8>(v);
    default: return SplitAt<9>(v);
  }
}

// The fast path's longest text: a sign, 15 integer digits, the separator
// and the decimals.
constexpr std::size_t kFastRoom = 1 + 15 + 1 + kFastMaxDecimals;

// The fast path's whole text written from `out` on; returns its end.
char* WriteFast(char* out, double value, double magnitude, int decimals, char separator) {
  const u128 q = ScaledRounded(magnitude, decimals);
  // Past 64 bits (rare) the integer part still fits: q < 2^83 needs at least
  // five decimals below the limit.
  const Parts parts = q >> 64 == 0 ? Split(static_cast<std::uint64_t>(q), decimals)
                                   : Parts{static_cast<std::uint64_t>(q / kPowers10[decimals]),
                                           static_cast<std::uint64_t>(q % kPowers10[decimals])};
  if (std::signbit(value) && q != 0) *out++ = '-';
  out = WriteDigits(parts.integer, out);
  if (decimals > 0) {
    *out++ = separator;
    FixedDigitsBackwards(parts.fraction, decimals, out + decimals);
    out += decimals;
  }
  return out;
}

bool FastPath(double magnitude, int decimals) { return decimals <= kFastMaxDecimals && magnitude < kFastLimit; }

bool AllZero(const std::string& digits) {
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

std::string Assemble(double value, const FixedDigits& digits, int decimals, char separator) {
  const bool zero = AllZero(digits.integer) && AllZero(digits.fraction);
  std::string out = std::signbit(value) && !zero ? "-" : "";
  out += digits.integer;
  if (decimals > 0) {
    out += separator;
    out += digits.fraction;
  }
  return out;
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals, char separator) {
  if (!std::isfinite(value)) {
    out += NonFinite(value);
    return;
  }
  decimals = std::max(decimals, 0);
  const double magnitude = std::fabs(value);
  if (FastPath(magnitude, decimals)) {
    char text[kFastRoom];
    out.append(text, WriteFast(text, value, magnitude, decimals, separator));
  } else {
    out += Assemble(value, RoundExact(magnitude, decimals), decimals, separator);
  }
}

void AppendFixed(TextBuffer& out, double value, int decimals, char separator) {
  decimals = std::max(decimals, 0);
  const double magnitude = std::fabs(value);
  if (std::isfinite(value) && FastPath(magnitude, decimals))
    out.Commit(WriteFast(out.Room(kFastRoom), value, magnitude, decimals, separator));
  else
    out.Append(FormatFixed(value, decimals, separator));
}

void AppendInteger(TextBuffer& out, std::int64_t value) {
  char* at = out.Room(20);
  if (value < 0) *at++ = '-';
  // The magnitude as unsigned, the most negative value included.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  out.Commit(WriteDigits(magnitude, at));
}

std::string FormatFixed(double value, int decimals, char separator) {
  std::string text;
  AppendFixed(text, value, decimals, separator);
  return text;
}

std::string FormatFixedExact(double value, int decimals, char separator) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::max(decimals, 0);
  return Assemble(value, RoundExact(std::fabs(value), decimals), decimals, separator);
}

std::string FormatFixedLocal(double value, int decimals) {
  return FormatFixed(value, decimals, DecimalSeparator());
}

namespace {

// The first `precision` significant digits of a non-negative value, rounded
// half away from zero, and the decimal exponent of the first one. Zero gives
// zeros and exponent 0.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
  bool zero = true;
};

SignificantDigits SignificantExact(double magnitude, int precision) {
  const ExactDecimal x = Expand(magnitude);
  const std::string all = x.integer + x.fraction;
  const auto first = all.find_first_not_of('0');
  SignificantDigits r;
  if (first == std::string::npos) {
    r.digits.assign(precision, '0');
    return r;
  }
  r.zero = false;
  // Position of the first significant digit relative to the decimal point.
  r.exponent = static_cast<int>(x.integer.size()) - static_cast<int>(first) - 1;
  r.digits = all.substr(first);
  const bool roundUp = r.digits.size() > static_cast<std::size_t>(precision) && r.digits[precision] >= '5';
  r.digits.resize(precision, '0');
  if (roundUp && IncrementDigits(r.digits)) {
    r.digits.insert(r.digits.begin(), '1');
    r.digits.pop_back();
    ++r.exponent;
  }
  return r;
}

// The everyday range without big numbers: magnitude * 10^k as an exact
// 128-bit quotient and remainder, for the k that leaves `precision` digits.
constexpr int kFastMaxPrecision = 9;
constexpr double kFastExponentLow = 1e-12;  // keeps m * 10^k below 2^128

SignificantDigits SignificantFast(double magnitude, int precision) {
  int binaryExponent = 0;
  const double mantissa = std::frexp(magnitude, &binaryExponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  const int shift = 53 - binaryExponent;  // magnitude = m / 2^shift, shift in [3, 103]
  const u128 low = Pow10(precision - 1), high = Pow10(precision);
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  for (;;) {
    const int k = precision - 1 - exponent;
    const u128 numerator = k >= 0 ? static_cast<u128>(m) * Pow10(k) : static_cast<u128>(m);
    const u128 denominator = (k >= 0 ? static_cast<u128>(1) : Pow10(-k)) << shift;
    u128 q = numerator / denominator;
    if (q < low) { --exponent; continue; }
    if (q >= high) { ++exponent; continue; }
    const u128 rest = numerator % denominator;
    if (rest >= denominator - rest) ++q;
    if (q == high) { q = low; ++exponent; }
    SignificantDigits r;
    r.zero = false;
    r.exponent = exponent;
    for (int i = 0; i < precision; ++i, q /= 10) r.digits.push_back(static_cast<char>('0' + static_cast<int>(q % 10)));
    std::reverse(r.digits.begin(), r.digits.end());
    return r;
  }
}

std::string AssembleExponent(bool negative, const SignificantDigits& s, int exponentDigits, char separator) {
  std::string out = negative && !s.zero ? "-" : "";
  out += s.digits[0];
  if (s.digits.size() > 1) {
    out += separator;
    out += s.digits.substr(1);
  }
  out += 'E';
  out += s.exponent < 0 ? '-' : '+';
  std::string expText = std::to_string(std::abs(s.exponent));
  if (static_cast<int>(expText.size()) < exponentDigits) expText.insert(0, exponentDigits - expText.size(), '0');
  return out + expText;
}

}  // namespace

std::string FormatExponent(double value, int precision, int exponentDigits, char separator) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::max(precision, 1);
  const double magnitude = std::fabs(value);
  const bool fast = precision <= kFastMaxPrecision && magnitude >= kFastExponentLow && magnitude < kFastLimit;
  return AssembleExponent(std::signbit(value),
                          fast ? SignificantFast(magnitude, precision) : SignificantExact(magnitude, precision),
                          exponentDigits, separator);
}

std::string FormatExponentExact(double value, int precision, int exponentDigits, char separator) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::max(precision, 1);
  return AssembleExponent(std::signbit(value), SignificantExact(std::fabs(value), precision), exponentDigits,
                          separator);
}

namespace {

constexpr int kGeneralPrecision = 15;
constexpr int kFixedPrecision = 18;

std::string StripTrailingZeros(std::string digits) {
  const auto last = digits.find_last_not_of('0');
  digits.erase(last == std::string::npos ? 0 : last + 1);
  return digits;
}

// Significant digits laid out in plain notation, the fraction padded with
// zeros to at least `minDecimals`.
std::string PlainLayout(const SignificantDigits& s, std::size_t minDecimals, char separator) {
  std::string integer, fraction;
  if (s.exponent >= 0) {
    const auto integerDigits = static_cast<std::size_t>(s.exponent) + 1;
    integer = s.digits.substr(0, integerDigits);
    integer.resize(integerDigits, '0');
    if (s.digits.size() > integerDigits) fraction = s.digits.substr(integerDigits);
  } else {
    integer = "0";
    fraction = std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
  }
  if (fraction.size() < minDecimals) fraction.resize(minDecimals, '0');
  return fraction.empty() ? integer : integer + separator + fraction;
}

}  // namespace

std::string FormatGeneral(double value, char separator) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return "0";
  SignificantDigits s = SignificantExact(std::fabs(value), kGeneralPrecision);
  s.digits = StripTrailingZeros(s.digits);
  const std::string sign = value < 0 ? "-" : "";
  if (s.exponent > -5 && s.exponent < kGeneralPrecision) return sign + PlainLayout(s, 0, separator);
  std::string out = sign + s.digits[0];
  if (s.digits.size() > 1) out += separator + s.digits.substr(1);
  return out + 'E' + std::to_string(s.exponent);
}

std::string FormatGeneralLocal(double value) { return FormatGeneral(value, DecimalSeparator()); }

std::string FormatFixedLimited(double value, int decimals, char separator) {
  decimals = std::clamp(decimals, 0, kFixedPrecision);
  if (!std::isfinite(value) || value == 0) return FormatFixed(value, decimals, separator);
  const SignificantDigits s = SignificantExact(std::fabs(value), kFixedPrecision);
  // Where the decimals ask for no more than the precision, rounding once at
  // the last decimal is the same as rounding to the precision first.
  if (s.exponent + 1 + decimals <= kFixedPrecision) return FormatFixed(value, decimals, separator);
  return (value < 0 ? "-" : "") + PlainLayout(s, static_cast<std::size_t>(decimals), separator);
}

std::string PadLeft(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::optional<double> TryParseNumber(std::string_view text) { return TryParseNumber(text, DecimalSeparator()); }

std::optional<double> TryParseNumber(std::string_view text, char separator) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  // The canonical text is never longer than the trimmed one: on the stack
  // for every everyday number.
  char local[64];
  std::string longText;
  char* canonical = local;
  if (end - begin > sizeof local) {
    longText.resize(end - begin);
    canonical = longText.data();
  }
  std::size_t length = 0;
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') canonical[length++] = '-';
    ++i;
  }
  int digits = 0;
  bool seenPoint = false;
  for (; i < end; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      canonical[length++] = c;
      ++digits;
    } else if ((c == ',' || c == separator) && !seenPoint) {
      canonical[length++] = '.';
      seenPoint = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    canonical[length++] = 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) canonical[length++] = text[i++];
    int expDigits = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++expDigits) canonical[length++] = text[i];
    if (expDigits == 0) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(canonical, canonical + length, value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != canonical + length || !std::isfinite(value)) return std::nullopt;
  return value;
}

double ParseNumber(std::string_view text) {
  if (auto v = TryParseNumber(text)) return *v;
  throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

float CheckedSingle(double value) {
  if (!WithinCoordinateBound(value)) throw ConvertError("Floating point overflow");
  return static_cast<float>(value);
}

float ParseSingle(std::string_view text) { return CheckedSingle(ParseNumber(text)); }

std::optional<std::int32_t> TryParseInteger(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
  if (begin == end) return std::nullopt;
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
  std::int64_t magnitude = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t ParseInteger(std::string_view text) {
  if (auto v = TryParseInteger(text)) return *v;
  throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::int32_t RoundToInteger(double value) {
  const double rounded = RoundHalfEvenValue(value);
  if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
    throw ConvertError("'" + FormatGeneral(value) + "' is not within the integer range");
  return static_cast<std::int32_t>(rounded);
}
