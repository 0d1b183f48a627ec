#pragma once
#include <array>
#include <cstdint>

// Character classes and case maps of the 256 Latin-1 characters, the 8-bit
// character set the controls classify text by.

enum TCharTypeBit : std::uint16_t {
  ctUpper = 0x0001,
  ctLower = 0x0002,
  ctDigit = 0x0004,
  ctSpace = 0x0008,
  ctPunct = 0x0010,
  ctControl = 0x0020,
  ctBlank = 0x0040,
  ctHexDigit = 0x0080,
  ctAlpha = 0x0100,
};

struct TCharacterTables {
  std::array<std::uint16_t, 256> types{};  // TCharTypeBit bits per character
  std::array<std::uint8_t, 256> lower{};
  std::array<std::uint8_t, 256> upper{};
  // Upper case to lower, lower case to upper, anything else to itself.
  std::array<std::uint8_t, 256> swapped{};
};

// Built on first use, once.
const TCharacterTables& CharacterTables();
