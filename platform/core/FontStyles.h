#pragma once
#include <cstdint>

// A set of font styles, one bit each; 0 is the plain font.
enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;
