#pragma once
#include <string>
#include <string_view>

// A number laid out by a format mask, as numeric columns show their values.
//   0  a digit, 0 where the number has none;  #  a digit, nothing where none
//   .  the decimal separator (the first one; later ones are ignored)
//   ,  anywhere: groups of three integer digits split by the thousand separator
//   E+ E- e+ e-  exponent form, the 0s after it the least exponent digits;
//      E+ always writes the exponent's sign, E- only a minus
//   'x' "x"  written as they are;  any other character written as it is
//   ;  separates the masks of positive numbers, negative ones and zero
// The value is rounded (halves away from zero) to as many decimals as there
// are placeholders after the point; integer digits beyond the placeholders
// go before the first one. A negative value without a mask of its own gets
// a minus in front. An empty mask, or an empty first mask, gives the
// general text.
std::string FormatMasked(double value, std::string_view mask, char decimalSeparator, char thousandSeparator);
// With the locale's separators.
std::string FormatMaskedLocal(double value, std::string_view mask);
