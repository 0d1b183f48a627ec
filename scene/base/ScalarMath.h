#pragma once
#include <cstdint>

// Angles and scalar helpers of the scene engine. Angles of the rotation
// routines are radians; scene objects convert from degrees first.
namespace VectorGeometry {

double DegToRad(double degrees);
float DegToRad(float degrees);
double RadToDeg(double radians);
float RadToDeg(float radians);
// The same angle in [−180, 180].
float WrapDegrees(float degrees);

void SinCos(float theta, float& sine, float& cosine);
// radius·sin and radius·cos.
void SinCos(float theta, float radius, float& sine, float& cosine);
// atan2(√(1 − x²), x), with x clamped to [−1, 1] first so that a cosine
// rounded just past 1 gives 0 instead of NaN.
float ArcCos(float x);
double ArcTan2(double y, double x);
float ArcTan2(float y, float x);
float Tan(float angle);
float InvSqrt(float v);

// The value with its fraction cut off towards zero.
double Int(double value);
// Truncated towards zero; NaN and values outside the 32-bit range give
// INT32_MIN, the processor's "integer indefinite".
std::int32_t Trunc(float value);
// Rounded to an integral value, ties to even.
float RoundValue(float value);
// Rounded to the nearest integer, ties to even; NaN and values outside the
// 32-bit range give INT32_MIN.
std::int32_t RoundSingle(float value);
// base^exponent by repeated squaring; a negative exponent gives 1 divided by
// the power for its absolute value.
double IntPower(double base, std::int32_t exponent);
// 1 for a zero exponent, 0 for a zero base with a positive exponent, IntPower
// for an integral exponent, e^(exponent·ln base) otherwise.
float Power(float base, float exponent);
// minimum if value < minimum, else maximum if value > maximum, else value.
float Clamp(float value, float minimum, float maximum);

}  // namespace VectorGeometry
