/*
 * Converts between Windows-1250 single bytes and UTF-8 text. Bytes below 0x80 stand for
 * themselves, and the upper half goes through the 128-entry table kHigh, which FromUnicode
 * searches in reverse. ToUtf8 expands each byte through ToUnicode and AppendUtf8. FromUtf8 walks
 * the text with NextCodePoint and writes '?' for any code point the table lacks. Utf8Size predicts
 * ToUtf8's length from the same table without building the string.
 */
#include "platform/core/Cp1250.h"

#include <array>

namespace cp1250 {
namespace {

// Upper half of the code page, bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Picks one to four bytes by range: the lead byte carries the top bits and each following byte
// carries six bits under 0x80. For example, U+20AC is below 0x10000 and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at pos; returns U+FFFD (not in the code page)
// for a malformed one and always advances. Overlong forms (C1 81 for "A",
// C0 80 for NUL), surrogates and values past U+10FFFF are malformed too.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  // The lead byte is consumed before any check, so even a bad lead moves pos forward and
  // FromUtf8's loop always ends.
  const auto lead = static_cast<unsigned char>(s[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  // The lead's bit pattern sets how many continuation bytes follow and keeps its own payload bits.
  // A stray continuation byte (10xxxxxx) or a byte from F8 to FF falls through to U+FFFD.
  if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
  else return 0xFFFD;
  for (int i = 0; i < extra; ++i) {
    // A sequence cut off by the end of the text stops here, and the bytes already read stay
    // consumed.
    if (pos >= s.size()) return 0xFFFD;
    const auto c = static_cast<unsigned char>(s[pos]);
    // A byte that is not a continuation is left unconsumed, so it starts the next sequence.
    if ((c & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (c & 0x3F);
    ++pos;
  }
  // kShortestOf[extra] is the least value that needs that many continuation bytes. C1 81 decodes
  // to 0x41, which is below 0x80, so it is rejected as overlong.
  constexpr char32_t kShortestOf[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kShortestOf[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

}  // namespace

char32_t ToUnicode(std::uint8_t byte) {
  return byte < 0x80 ? byte : kHigh[byte - 0x80];
}

int FromUnicode(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  // A linear search over 128 entries, where the first match wins.
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  // Every input byte yields at least one output byte, so the input size is a lower bound on the
  // output size.
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::size_t Utf8Size(std::string_view bytes) {
  // The count starts at one byte per input byte. Each high byte adds 1 when its table value is
  // below 0x800 (two UTF-8 bytes) and 2 otherwise (three bytes). A char16_t never needs four
  // bytes.
  std::size_t size = bytes.size();
  const auto extra = [&size](std::string_view part) {
    for (char c : part) {
      const auto byte = static_cast<std::uint8_t>(c);
      if (byte >= 0x80) size += kHigh[byte - 0x80] < 0x800 ? 1 : 2;
    }
  };
  // Blocks of ASCII, a file's usual text, are passed over whole: the test of
  // a fixed-size block compiles to a few vector instructions.
  constexpr std::size_t kBlock = 64;
  std::size_t at = 0;
  for (; at + kBlock <= bytes.size(); at += kBlock) {
    std::uint8_t high = 0;
    // The OR of the block's bytes has its top bit set only when some byte is 0x80 or above, and
    // only then is the block scanned byte by byte.
    for (std::size_t k = 0; k < kBlock; ++k) high |= static_cast<std::uint8_t>(bytes[at + k]);
    if (high >= 0x80) extra(bytes.substr(at, kBlock));
  }
  // The tail shorter than a block, possibly empty, is always scanned byte by byte.
  extra(bytes.substr(at));
  return size;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const int b = FromUnicode(NextCodePoint(utf8, pos));
    // b is negative for a code point outside the table, including the U+FFFD that marks a
    // malformed sequence.
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

}  // namespace cp1250
