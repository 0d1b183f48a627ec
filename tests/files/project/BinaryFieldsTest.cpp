/*
 * Pins the byte layout of the project format's primitive fields. BinaryWriter produces each field
 * and its hex text is compared exactly, then BinaryReader reads the same bytes back and refuses
 * with FileFormatError whatever it cannot take. Strings, numbers, flags and counts are covered,
 * along with the checks that keep a damaged length or count from reading past the buffer.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "files/project/BinaryReader.h"
#include "files/project/BinaryWriter.h"
#include "files/project/FileErrors.h"
#include "tests/files/project/FileFixtures.h"

using fixtures::Bytes;
using fixtures::Hex;

TEST(BinaryFields, StringsTakeLengthZeroByteAndWindows1250Bytes) {
  struct Case {
    const char* utf8;
    const char* hex;
  };
  // A string is an I32 length, a zero byte, then one code-page byte per character. "a€b" has
  // length 3 because the euro sign becomes the single byte 80. The empty string is its four length
  // bytes alone, with no zero byte.
  const Case cases[] = {
      {"abc", "03 00 00 00 00 61 62 63"},
      {"", "00 00 00 00"},
      {"őŰ", "02 00 00 00 00 F5 DB"},
      {"a\u20ACb", "03 00 00 00 00 61 80 62"},
      {"\u4E2D", "01 00 00 00 00 3F"},  // outside the code page
  };
  for (const Case& c : cases) {
    BinaryWriter w;
    w.String(c.utf8);
    EXPECT_EQ(Hex(w.Bytes()), c.hex) << c.utf8;
  }
}

TEST(BinaryFields, NumbersAreLittleEndianWithTheirOwnWidths) {
  BinaryWriter w;
  // Eight bytes of double, then -2 as FE FF FF FF, then the color with its low byte first (11 22
  // 33 00), four bytes of float, and one byte each for U8 and Char: 22 bytes in all.
  w.F64(2.1);
  w.I32(-2);
  w.Color(0x00332211);
  w.F32(1.0f);
  w.U8(7);
  w.Char('+');
  EXPECT_EQ(Hex(w.Bytes()), "CD CC CC CC CC CC 00 40 FE FF FF FF 11 22 33 00 00 00 80 3F 07 2B");

  BinaryReader r(Bytes(w.Bytes()));
  EXPECT_EQ(r.F64(), 2.1);
  EXPECT_EQ(r.I32(), -2);
  EXPECT_EQ(r.Color(), 0x00332211u);
  EXPECT_EQ(r.F32(), 1.0f);
  EXPECT_EQ(r.U8(), 7);
  EXPECT_EQ(r.Char(), '+');
  EXPECT_EQ(r.Remaining(), 0u);
  // Every byte has been taken, so one more read must be refused rather than run off the end.
  EXPECT_THROW(r.U8(), FileFormatError);
}

TEST(BinaryFields, EveryByteOfTheCodePageSurvivesAStringRoundTrip) {
  std::string all;
  // Byte 0 is left out. The other 255 byte values form one string, and decoding it to UTF-8 and
  // encoding it back must restore each byte.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  BinaryWriter raw;
  // The record is built by hand, so what is read does not depend on the writer's string encoding.
  raw.I32(static_cast<std::int32_t>(all.size()));
  raw.U8(0);
  for (const char c : all) raw.Char(c);

  BinaryReader r(Bytes(raw.Bytes()));
  const std::string text = r.String();
  BinaryWriter again;
  again.String(text);
  EXPECT_EQ(again.Bytes(), raw.Bytes());
}

TEST(BinaryFields, ANonPositiveStringLengthIsTheEmptyStringWithNothingAfterIt) {
  BinaryWriter w;
  w.I32(-5);
  w.U8(0x41);
  BinaryReader r(Bytes(w.Bytes()));
  // A length of -5 yields "" without taking a zero byte, so the 0x41 that follows is read as the
  // next field.
  EXPECT_EQ(r.String(), "");
  EXPECT_EQ(r.U8(), 0x41);
}

TEST(BinaryFields, FlagsReadNonZeroAsOne) {
  const std::string bytes("\x00\x01\x02\xFF", 4);
  BinaryReader r(Bytes(bytes));
  EXPECT_EQ(r.Flag(), 0);
  EXPECT_EQ(r.Flag(), 1);
  EXPECT_EQ(r.Flag(), 1);
  EXPECT_EQ(r.Flag(), 1);
}

TEST(BinaryFields, NonFiniteFloatsAreNeitherWrittenNorRead) {
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
    BinaryWriter w;
    EXPECT_THROW(w.F32(bad), std::range_error);
    EXPECT_TRUE(w.Bytes().empty());
    // The bad value's bit pattern gets past the writer through I32, so only the reader's check can
    // stop it.
    w.I32(std::bit_cast<std::int32_t>(bad));
    BinaryReader r(Bytes(w.Bytes()));
    EXPECT_THROW(r.F32(), FileFormatError);
  }
}

TEST(BinaryFields, CountsAreCheckedAgainstTheBytesLeft) {
  struct Case {
    std::int32_t count;
    std::size_t recordBytes;
    std::size_t bytesAfter;
    bool ok;
  };
  // Count(recordBytes) accepts a count only when count times recordBytes fits in the bytes left
  // after it. Two records of 10 need 20 bytes, so 19 is refused. A negative count is refused, and
  // so is 2^31-1 records of 39 bytes, whose product is beyond 32 bits.
  const Case cases[] = {
      {0, 39, 0, true},
      {2, 10, 20, true},
      {2, 10, 19, false},
      {-1, 1, 100, false},
      {std::numeric_limits<std::int32_t>::max(), 1, 100, false},
      {std::numeric_limits<std::int32_t>::max(), 39, 100, false},
  };
  for (const Case& c : cases) {
    BinaryWriter w;
    w.I32(c.count);
    for (std::size_t i = 0; i < c.bytesAfter; ++i) w.U8(0);
    BinaryReader r(Bytes(w.Bytes()));
    if (c.ok)
      EXPECT_EQ(r.Count(c.recordBytes), static_cast<std::size_t>(c.count));
    else
      EXPECT_THROW(r.Count(c.recordBytes), FileFormatError) << c.count << " " << c.bytesAfter;
  }
}

TEST(BinaryFields, AStringLongerThanTheFileIsRefusedBeforeReading) {
  BinaryWriter w;
  w.I32(std::numeric_limits<std::int32_t>::max());
  w.U8(0);
  w.Char('x');
  BinaryReader r(Bytes(w.Bytes()));
  // Only two bytes follow a length of 2^31-1, so the length must be refused against what is left.
  EXPECT_THROW(r.String(), FileFormatError);
}
