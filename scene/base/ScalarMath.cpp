/*
 * Implements the scalar helpers in double precision, rounding to single once where the signature
 * is float. The integer conversions share ToInt32's out-of-range result, and IntPower and Power
 * share one squaring loop.
 */
#include "scene/base/ScalarMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/base/VectorTypes.h"

namespace VectorGeometry {
namespace {

float F(double v) { return static_cast<float>(v); }

// An integral value as a 32-bit integer, or INT32_MIN when it does not fit.
std::int32_t ToInt32(double integral) {
  // Written as a negated range test so that NaN, which fails both comparisons, also gives
  // INT32_MIN.
  if (!(integral >= std::numeric_limits<std::int32_t>::min() && integral <= std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(integral);
}

double PowerBySquaring(double base, std::uint64_t exponent) {
  double result = 1;
  while (exponent != 0) {
    // Exponent 5 (binary 101), base 3: result 3 and base 9, then base 81, then result 243. The
    // last squaring is skipped since nothing would use it.
    if (exponent & 1) result *= base;
    exponent >>= 1;
    if (exponent != 0) base *= base;
  }
  return result;
}

double SignedIntPower(double base, std::int64_t exponent) {
  const std::uint64_t magnitude =
      exponent < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
  const double power = PowerBySquaring(base, magnitude);
  return exponent < 0 ? 1 / power : power;
}

}  // namespace

double DegToRad(double degrees) { return degrees * cPIdiv180Precise; }
float DegToRad(float degrees) { return F(static_cast<double>(degrees) * cPIdiv180); }
double RadToDeg(double radians) { return radians * c180divPIPrecise; }
float RadToDeg(float radians) { return F(static_cast<double>(radians) * c180divPI); }

float WrapDegrees(float degrees) {
  // Removes whole turns towards zero: 370 gives 10; −190 keeps −190 here and is then moved to 170.
  double r = degrees - Int(static_cast<double>(degrees) * cInv360) * c360;
  if (r > c180)
    r -= c360;
  else if (r < -c180)
    r += c360;
  return F(r);
}

void SinCos(float theta, float& sine, float& cosine) {
  sine = F(std::sin(static_cast<double>(theta)));
  cosine = F(std::cos(static_cast<double>(theta)));
}

void SinCos(float theta, float radius, float& sine, float& cosine) {
  sine = F(std::sin(static_cast<double>(theta)) * radius);
  cosine = F(std::cos(static_cast<double>(theta)) * radius);
}

float ArcCos(float x) {
  const double c = std::clamp(static_cast<double>(x), -1.0, 1.0);
  // For x = −1 this gives atan2(0, −1) = π.
  return F(std::atan2(std::sqrt(1 - c * c), c));
}

double ArcTan2(double y, double x) { return std::atan2(y, x); }
float ArcTan2(float y, float x) { return F(std::atan2(static_cast<double>(y), static_cast<double>(x))); }
float Tan(float angle) { return F(std::tan(static_cast<double>(angle))); }
float InvSqrt(float v) { return F(1 / std::sqrt(static_cast<double>(v))); }

double Int(double value) { return std::trunc(value); }
std::int32_t Trunc(float value) { return ToInt32(std::trunc(static_cast<double>(value))); }
float RoundValue(float value) { return std::nearbyint(value); }
std::int32_t RoundSingle(float value) { return ToInt32(std::nearbyint(static_cast<double>(value))); }

double IntPower(double base, std::int32_t exponent) { return SignedIntPower(base, exponent); }

float Power(float base, float exponent) {
  // Checked before the base, so 0^0 is 1.
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  if (RoundValue(exponent) == exponent) {
    // Integral floats beyond 2^62 are all even, so the clamp keeps the result.
    constexpr double limit = 4611686018427387904.0;  // 2^62
    return F(SignedIntPower(base, static_cast<std::int64_t>(std::clamp(static_cast<double>(exponent), -limit, limit))));
  }
  // A negative base has no real logarithm, so a fractional exponent on it gives NaN.
  return F(std::exp(static_cast<double>(exponent) * std::log(static_cast<double>(base))));
}

float Clamp(float value, float minimum, float maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

}  // namespace VectorGeometry
