/*
 * Checks conversion between UTF-8 and Windows code page 1250. Every byte maps to one character and
 * back. Anything outside the page, or malformed, becomes a single question mark.
 */
#include "platform/core/Cp1250.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1250, HungarianLettersRoundTrip) {
  const std::string letters = "áéíóöőúüű ÁÉÍÓÖŐÚÜŰ";
  const std::string bytes = cp1250::FromUtf8(letters);
  // Each letter and the space take one byte: 9 + 1 + 9 = 19.
  EXPECT_EQ(bytes.size(), 19u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0xF5);   // ő
  EXPECT_EQ(static_cast<unsigned char>(bytes[18]), 0xDB);  // Ű
  EXPECT_EQ(cp1250::ToUtf8(bytes), letters);
}

TEST(Cp1250, EveryByteRoundTripsIncludingUndefinedOnes) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // Bytes the code page leaves undefined still map to a character, such as 0x81 to U+0081, so all
  // 256 survive the round trip.
  EXPECT_EQ(cp1250::FromUtf8(cp1250::ToUtf8(all)), all);
  // The size a converted text will take, known before it is converted.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    // Utf8Size must equal the length ToUtf8 produces, both byte by byte and for the whole string.
    EXPECT_EQ(cp1250::Utf8Size(byte), cp1250::ToUtf8(byte).size()) << b;
  }
  EXPECT_EQ(cp1250::Utf8Size(all), cp1250::ToUtf8(all).size());
  EXPECT_EQ(cp1250::ToUnicode(0x81), U'\u0081');
  EXPECT_EQ(cp1250::ToUnicode(0x80), U'\u20AC');
}

TEST(Cp1250, MalformedUtf8BecomesQuestionMarks) {
  const struct {
    const char* name;
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"overlong A", "\xC1\x81", "?"},
      {"overlong NUL", std::string("\xC0\x80x"), "?x"},
      {"overlong three bytes", "\xE0\x80\x81", "?"},
      {"overlong four bytes", "\xF0\x80\x80\x81", "?"},
      {"surrogate", "\xED\xA0\x80", "?"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "?"},
      {"shortest forms stay", "\xC3\xA1\xE2\x82\xAC", "\xE1\x80"},
  };
  // An overlong, surrogate or too-large sequence becomes one '?', not one per byte, and the byte
  // after it is kept.
  for (const auto& c : cases) EXPECT_EQ(cp1250::FromUtf8(c.utf8), c.bytes) << c.name;
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // ñ, the CJK character and the emoji have no byte in the page; € does, at 0x80.
  EXPECT_EQ(cp1250::FromUtf8("ñ€漢😀"), "?\x80??");
  EXPECT_EQ(cp1250::FromUtf8("a\xC3"), "a?");  // cut sequence
  EXPECT_EQ(cp1250::FromUtf8("\xFF" "b"), "?b");
  EXPECT_EQ(cp1250::FromUnicode(U'ñ'), -1);
}

}  // namespace
