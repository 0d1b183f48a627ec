#pragma once
#include <array>
#include <cstdint>
#include <string_view>

class TCell;

// How a column's cells are ordered when the grid sorts by it.
enum TSortType : std::uint8_t { stAlphabetic, stBoolean, stCaseInsensitive, stNumeric, stDate, stIP };

// A dotted key such as an address 192.168.0.1: up to four groups of digits,
// the fourth the most significant. Characters other than digits and dots
// are skipped; groups after the fourth are ignored. A group without digits
// (two dots in a row, a trailing dot, a text without digits) raises
// ConvertError; the empty text is four zeros.
using DottedKey = std::array<std::int32_t, 4>;
DottedKey ParseDottedKey(std::string_view text);

// The two cells' keys of one sort type compared: negative, zero or positive
// as a's key is smaller, equal or greater. Keys that do not convert raise
// ConvertError.
//   stAlphabetic       the texts, code unit by code unit as UTF-16
//   stBoolean          the Boolean values, False first
//   stCaseInsensitive  the texts in the 8-bit code page, A-Z lower-cased
//   stNumeric, stDate  the values; NaN first, equal to itself
//   stIP               the dotted keys of the texts
int CompareSortKeys(TSortType type, const TCell& a, const TCell& b);
