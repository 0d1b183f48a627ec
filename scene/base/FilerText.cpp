/*
 * Converts text between UTF-16 and the cp1250 single-byte code page, and decodes UTF-8 into
 * UTF-16. Characters the code page lacks, and unpaired surrogates, become '?'. Truncated UTF-8
 * ends in one U+FFFD.
 */
#include "scene/base/FilerText.h"

#include <cstdint>

#include "platform/core/Cp1250.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

int TrailingBytes(std::uint8_t lead) {
  // Lead bytes up to 0xFD are accepted, including the old five- and six-byte forms.
  if (lead >= 0xFC) return 5;
  if (lead >= 0xF8) return 4;
  if (lead >= 0xF0) return 3;
  if (lead >= 0xE0) return 2;
  if (lead >= 0xC0) return 1;
  return 0;
}

// What the six-bit accumulation leaves over for sequences of 1 to 6 bytes.
constexpr std::uint32_t kOffsets[6] = {0x00000000u, 0x00003080u, 0x000E2080u, 0x03C82080u, 0xFA082080u, 0x82082080u};

}  // namespace

std::string AnsiFromUtf16(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // A valid pair is one character outside the code page, so it yields a single '?'.
    if (IsHighSurrogate(u) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      ++i;  // outside the code page
      bytes += '?';
      continue;
    }
    // A lone surrogate has no character, so it is sent to '?' without asking the code page.
    const int byte = IsHighSurrogate(u) || IsLowSurrogate(u) ? -1 : cp1250::FromUnicode(u);
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return bytes;
}

std::u16string Utf16FromUtf8(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const int trailing = TrailingBytes(static_cast<std::uint8_t>(bytes[i]));
    // A sequence running past the end yields one U+FFFD, and decoding stops.
    if (i + trailing >= bytes.size()) {
      units += kReplacement;
      break;
    }
    std::uint32_t c = 0;
    for (int k = 0; k <= trailing; ++k) c = (c << 6) + static_cast<std::uint8_t>(bytes[i + k]);
    c -= kOffsets[trailing];
    i += static_cast<std::size_t>(trailing) + 1;
    if (c <= 0xFFFF) {
      units += static_cast<char16_t>(c);
    } else if (c <= 0x10FFFF) {
      // Example: U+1F600 minus 0x10000 is 0xF600, giving the pair D83D DE00.
      c -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (c >> 10));
      units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      units += kReplacement;
    }
  }
  return units;
}
