#include "controls/core/system/CharacterTables.h"

namespace {

// Latin-1 letters with a case partner inside the set: A–Z, a–z and the
// accented letters 0xC0–0xDE / 0xE0–0xFE except the multiplication and
// division signs.
bool IsUpperLetter(unsigned c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }

// ß, ÿ, µ, ª and º are lower-case letters whose capital lies outside Latin-1.
bool IsLowerLetter(unsigned c) {
  return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0xAA || c == 0xB5 || c == 0xBA;
}

std::uint16_t TypeOf(unsigned c) {
  std::uint16_t type = 0;
  if (IsUpperLetter(c)) type |= ctUpper | ctAlpha;
  if (IsLowerLetter(c)) type |= ctLower | ctAlpha;
  if (c >= '0' && c <= '9') type |= ctDigit;
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) type |= ctHexDigit;
  if ((c >= 0x09 && c <= 0x0D) || c == ' ' || c == 0x85 || c == 0xA0) type |= ctSpace;
  if (c == 0x09 || c == ' ' || c == 0xA0) type |= ctBlank;
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  if (control) type |= ctControl;
  // Every other visible character is punctuation or a symbol.
  if (!control && c != ' ' && c != 0xA0 && !(type & (ctAlpha | ctDigit))) type |= ctPunct;
  return type;
}

TCharacterTables Build() {
  TCharacterTables tables;
  for (unsigned c = 0; c < 256; ++c) {
    const auto byte = static_cast<std::uint8_t>(c);
    tables.types[c] = TypeOf(c);
    tables.lower[c] = IsUpperLetter(c) ? static_cast<std::uint8_t>(c + 0x20) : byte;
    const bool hasCapital = IsLowerLetter(c) && IsUpperLetter(c - 0x20);
    tables.upper[c] = hasCapital ? static_cast<std::uint8_t>(c - 0x20) : byte;
  }
  for (unsigned c = 0; c < 256; ++c) {
    if (tables.types[c] & ctUpper)
      tables.swapped[c] = tables.lower[c];
    else if (tables.types[c] & ctLower)
      tables.swapped[c] = tables.upper[c];
    else
      tables.swapped[c] = static_cast<std::uint8_t>(c);
  }
  return tables;
}

}  // namespace

const TCharacterTables& CharacterTables() {
  static const TCharacterTables tables = Build();
  return tables;
}
