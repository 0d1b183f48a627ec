#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Colors.h"

// Small routines the scene engine shares. The red, green and blue bytes of
// a colour are those of platform/core/Colors.h (always 0..255).

// A system colour (top bit set) resolved through the system colour table;
// any other value unchanged.
TColor ColorValueToRGB(TColor color);

// Stores `value` when it differs from `field`; whether it did. Property
// setters notify only then.
template <class T>
bool StoreChanged(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

// The smallest power of two not below `value`; 1 below 2. Values above 2^30
// give 2^30, the largest power of two a 32-bit signed value holds.
std::int32_t RoundUpToPowerOf2(std::int32_t value);

// Entry i is √(i / 255) × 255 rounded to the nearest integer.
const std::array<std::uint8_t, 256>& Sqrt255Table();
