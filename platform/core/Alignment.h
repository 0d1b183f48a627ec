#pragma once
#include <cstdint>

// Where content sits in its box, across and down.
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment : std::uint8_t { vaTop, vaMiddle, vaBottom };
