#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Colors.h"

// Number tests and conversions shared by the Vexor Text and VRML readers.
// Files write '.' whatever the locale; every number text is first given the
// locale's separator, so both readers read the same files everywhere.

// The word without its one trailing comma, if it has one ("1," in "1, 2, 3").
std::string_view WithoutTrailingComma(std::string_view text);

// True when the text is a number of the locale-aware conversion (',' and the
// locale's separator; no hex, inf or nan). False for an empty text.
bool ValosSzamE(std::string_view text);

// A number word of a file, '.' its separator whatever the locale's (read
// as such, the text left as it is). A word with a comma is no number in any
// locale, so "0," is not read as "0." and files read the same everywhere.
bool IsFileNumber(std::string_view text);

// The value of a number word of a file where IsFileNumber is true, read
// without a string of its own; nothing otherwise.
std::optional<double> FileNumberValue(std::string_view text);

// True when the text, after one trailing comma is dropped, is a signed 32-bit
// whole number. False for an empty text.
bool EgeszSzamE(std::string_view text);
// That whole number, or nothing.
std::optional<std::int32_t> FileIntegerValue(std::string_view text);

// A number of a file ('.' as its separator, as IsFileNumber); raises ConvertError
// "'<text>' is not a valid floating point value" on anything else.
double ReadFileReal(std::string_view text);

// The same, multiplied by the scale and held as a Single; a product beyond
// the coordinate bound raises ConvertError too, so every normal of the solid
// stays finite.
float ReadFileCoordinate(std::string_view text, double scale);
// The same for the value of the word `text`, already read.
float ReadFileCoordinate(double value, std::string_view text, double scale);

// A signed 32-bit whole number (one trailing comma dropped); raises
// ConvertError "'<text>' is not a valid integer value" on anything else.
std::int32_t ReadFileInteger(std::string_view text);

// One colour component 0..1 as a byte: value × 255 rounded to the nearest
// integer (halves to even), kept to its low 8 bits.
std::uint8_t ColorComponent(double value);

// The colour of a red, green, blue triple of components 0..1.
TColor ColorOfTriple(double red, double green, double blue);
