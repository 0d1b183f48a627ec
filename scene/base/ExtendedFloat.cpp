/*
 * Converts between doubles and the 10-byte extended format in software. Encoding is exact: it
 * rebiases the exponent and widens the fraction under an explicit integer bit. Decoding rebuilds
 * significand and exponent, handles the special encodings first, then rounds through
 * RoundToDouble.
 */
#include "scene/base/ExtendedFloat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr int kExtendedBias = 16383;
constexpr int kDoubleBias = 1023;
constexpr std::uint64_t kIntegerBit = std::uint64_t(1) << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t(1) << 62;
constexpr std::uint64_t kDoubleFraction = (std::uint64_t(1) << 52) - 1;

// The significand goes in bytes 0 to 7, low byte first; bytes 8 and 9 hold the sign bit over the
// 15-bit biased exponent.
TExtendedBytes Pack(bool negative, int exponent, std::uint64_t significand) {
  TExtendedBytes b{};
  for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(significand >> (8 * i));
  const unsigned top = (negative ? 0x8000u : 0u) | static_cast<unsigned>(exponent);
  b[8] = static_cast<std::uint8_t>(top);
  b[9] = static_cast<std::uint8_t>(top >> 8);
  return b;
}

// significand · 2^exponent rounded to a double, ties to even.
double RoundToDouble(std::uint64_t significand, int exponent) {
  // Index of the highest set bit. Callers pass a nonzero significand, since a zero one is handled
  // before this is reached.
  const int top = 63 - std::countl_zero(significand);
  // Bits to drop: keep 53, and never go below the smallest denormal 2^-1074.
  int drop = std::max(top - 52, -1074 - exponent);
  if (drop <= 0) return std::ldexp(static_cast<double>(significand), exponent);
  if (drop > 64) return 0;  // below half the smallest denormal
  // A shift by 64 would be undefined, so dropping all bits is special-cased.
  const std::uint64_t kept = drop == 64 ? 0 : significand >> drop;
  const std::uint64_t rest = drop == 64 ? significand : significand & ((std::uint64_t(1) << drop) - 1);
  const std::uint64_t half = std::uint64_t(1) << (drop - 1);
  std::uint64_t rounded = kept;
  // Round half to even: a remainder above half rounds up, and exactly half rounds up only when the
  // kept value is odd.
  if (rest > half || (rest == half && (kept & 1))) ++rounded;
  return std::ldexp(static_cast<double>(rounded), exponent + drop);
}

}  // namespace

TExtendedBytes EncodeExtended(double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = bits >> 63;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & kDoubleFraction;
  if (exponent == 0x7FF) {
    // An infinity keeps only the integer bit.
    if (fraction == 0) return Pack(negative, 0x7FFF, kIntegerBit);
    // The 52-bit fraction moves up 11 bits to sit under the integer bit, and the quiet bit is
    // forced on.
    return Pack(negative, 0x7FFF, kIntegerBit | kQuietBit | (fraction << 11));
  }
  if (exponent == 0) {
    if (fraction == 0) return Pack(negative, 0, 0);
    // A denormal double is a normal extended.
    const int top = 63 - std::countl_zero(fraction);
    // Example: the smallest denormal has fraction 1, so top = 0, giving biased exponent 15309 and
    // significand 1 << 63.
    return Pack(negative, top - 1074 + kExtendedBias, fraction << (63 - top));
  }
  // Example: 1.0 has biased exponent 1023, which becomes 16383 with the integer bit alone.
  return Pack(negative, exponent - kDoubleBias + kExtendedBias, kIntegerBit | (fraction << 11));
}

double DecodeExtended(const TExtendedBytes& b) {
  std::uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = (significand << 8) | b[i];
  const unsigned top = b[8] | (unsigned(b[9]) << 8);
  const bool negative = top & 0x8000;
  const int exponent = static_cast<int>(top & 0x7FFF);
  const double sign = negative ? -1.0 : 1.0;

  if (exponent == 0x7FFF) {
    // Infinity requires exactly the integer bit; any other significand here is a NaN.
    if (significand == kIntegerBit) return sign * std::numeric_limits<double>::infinity();
    if (!(significand & kIntegerBit)) return std::numeric_limits<double>::quiet_NaN();
    // The payload moves back down 11 bits, and bit 51 makes the resulting NaN quiet.
    const std::uint64_t payload = ((significand & ~kIntegerBit) >> 11) | (std::uint64_t(1) << 51);
    return std::bit_cast<double>((std::uint64_t(negative) << 63) | (std::uint64_t(0x7FF) << 52) | payload);
  }
  if (exponent != 0 && !(significand & kIntegerBit)) return std::numeric_limits<double>::quiet_NaN();
  if (significand == 0) return negative ? -0.0 : 0.0;
  // Exponent 0 holds denormals (and pseudo-denormals) at the scale of 1.
  const int scale = (exponent == 0 ? 1 : exponent) - kExtendedBias - 63;
  return sign * RoundToDouble(significand, scale);
}
