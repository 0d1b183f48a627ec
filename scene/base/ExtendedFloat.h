#pragma once
#include <array>
#include <cstdint>

// The 10-byte extended floating-point format of the binary filer (64-bit
// significand with an explicit integer bit, 15-bit exponent biased by 16383,
// sign; little-endian), coded in software so that it works on any processor.
using TExtendedBytes = std::array<std::uint8_t, 10>;

// Exact: every double has an extended value. NaNs keep sign and payload and
// come out quiet.
TExtendedBytes EncodeExtended(double value);
// Rounded to the nearest double, ties to even; too large values become
// infinities, too small ones denormals or zeros. Encodings the processor
// itself refuses (unnormals, pseudo-infinities, pseudo-NaNs) give a NaN.
double DecodeExtended(const TExtendedBytes& bytes);
