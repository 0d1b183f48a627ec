/*
 * Checks small engine utilities. It covers power-of-two rounding, byte extraction from 0x00BBGGRR
 * colour values, the mapping of system colours to RGB, the rounded square-root table, the
 * nanosecond performance counter, and whole-file string I/O inside a temporary-folder fixture.
 */
#include <gtest/gtest.h>

#include <climits>

#include "SceneBaseTestSupport.h"
#include "scene/base/EngineUtils.h"
#include "scene/base/FileStrings.h"
#include "scene/base/PerformanceCounter.h"

namespace {

TEST(EngineUtils, RoundUpToPowerOf2StaysWithinItsRange) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
      {1, 1},
      {2, 2},
      {3, 4},
      {1025, 2048},
      {-7, 1},
      {0, 1},
      {INT32_MIN, 1},
      {(1 << 30) - 1, 1 << 30},
      {1 << 30, 1 << 30},
      {(1 << 30) + 1, 1 << 30},
      {INT32_MAX, 1 << 30},
  };
  // Results stay within 1 to 2^30: 1025 rounds to 2048, input of zero or below gives 1, and
  // anything above 2^30 stops at 2^30 because 2^31 does not fit an int32.
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundUpToPowerOf2(value), expected) << value;
}

TEST(EngineUtils, TheColourBytesAreWholeBytes) {
  // The exports print these numbers: 0x00BBGGRR gives GG, never 0xBBGG.
  EXPECT_EQ(ColorRedByte(0x00332211), 0x11);
  EXPECT_EQ(ColorGreenByte(0x00332211), 0x22);
  EXPECT_EQ(ColorBlueByte(0x00332211), 0x33);
  EXPECT_EQ(ColorValueToRGB(0x00332211), 0x00332211u);
  // clNone passes through unchanged, while a system colour maps to the same value ColorToRGB
  // gives.
  EXPECT_EQ(ColorValueToRGB(clNone), clNone);
  EXPECT_EQ(ColorValueToRGB(clBtnFace), ColorToRGB(clBtnFace));
  EXPECT_FALSE(IsSystemColor(ColorValueToRGB(clWindowText)));
}

TEST(EngineUtils, Sqrt255TableRounds) {
  const auto& table = Sqrt255Table();
  EXPECT_EQ(table[0], 0);
  // Entry i is sqrt(i * 255) rounded: sqrt(64 * 255) = 127.75 gives 128, and sqrt(255) = 15.97
  // gives 16.
  EXPECT_EQ(table[64], 128);  // 127.75 rounded
  EXPECT_EQ(table[255], 255);
  EXPECT_EQ(table[1], 16);  // 15.97
}

TEST(EngineUtils, TheCounterIsSteadyInNanoseconds) {
  std::int64_t frequency = 0, first = 0, second = 0;
  EXPECT_TRUE(QueryCounterFrequency(frequency));
  // A frequency of 1e9 means each counter tick is one nanosecond.
  EXPECT_EQ(frequency, 1'000'000'000);
  QueryCounter(first);
  QueryCounter(second);
  // LE rather than LT, because two reads in a row may return the same count.
  EXPECT_LE(first, second);
}

using FileStringsTest = TempFolderTest;

TEST_F(FileStringsTest, AWholeFileRoundTripsAndAMissingOneIsEmpty) {
  // The explicit length keeps the embedded NUL and the 0xFF byte, which a plain C-string
  // constructor would cut off at the NUL.
  const std::string bytes("a\0b\xff", 4);
  SaveStringToFile(Path("s.bin"), bytes);
  EXPECT_EQ(LoadStringFromFile(Path("s.bin")), bytes);
  EXPECT_EQ(SizeOfFile(Path("s.bin")), 4);
  SaveStringToFile(Path("s.bin"), "");
  EXPECT_EQ(SizeOfFile(Path("s.bin")), 0);

  // A missing file reads as empty with size 0, but LoadFileBytes throws EEngineError and saving
  // into an absent folder throws EFCreateError.
  EXPECT_EQ(LoadStringFromFile(Path("missing")), "");
  EXPECT_EQ(SizeOfFile(Path("missing")), 0);
  EXPECT_THROW(LoadFileBytes(Path("missing")), EEngineError);
  EXPECT_THROW(SaveStringToFile(Path("no/such/folder/s.bin"), bytes), EFCreateError);
}

}  // namespace
