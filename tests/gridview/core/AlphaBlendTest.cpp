#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gridview/core/AlphaBlend.h"

namespace {

std::uint32_t Byte(std::uint32_t pixel, int i) { return (pixel >> (8 * i)) & 0xFF; }

std::uint32_t Pixel(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// Every source byte, destination byte and alpha against the per-byte rule;
// each byte lane carries different values so a lane leaking into the next
// shows.
TEST(BlendLine, EveryByteFollowsTheRule) {
  std::array<std::uint32_t, 256> dest{}, expected{};
  for (std::uint32_t a = 0; a < 256; ++a) {
    for (std::uint32_t s = 0; s < 256; ++s) {
      const std::uint32_t source = Pixel(a, s, 255 - s, s ^ 0x5A);
      std::array<std::uint32_t, 256> sources;
      sources.fill(source);
      for (std::uint32_t d = 0; d < 256; ++d) {
        dest[d] = Pixel(d, 255 - d, d, d ^ 0xA5);
        std::uint32_t out = 0;
        for (int i = 0; i < 4; ++i) {
          const std::uint32_t sb = Byte(source, i), db = Byte(dest[d], i);
          const std::uint32_t blended = a == 0     ? db
                                        : a == 255 ? sb
                                                   : ((sb * a + 128) >> 8) + ((db * (255 - a) + 128) >> 8);
          out |= blended << (8 * i);
        }
        expected[d] = out;
      }
      BlendLine(sources.data(), dest.data(), dest.size());
      ASSERT_EQ(dest, expected) << "a " << a << " s " << s;
    }
  }
}

TEST(BlendLine, EdgeCases) {
  const std::uint32_t white = 0xFFFFFFFF;
  const std::uint32_t sources[] = {0x00123456, 0xFF123456, Pixel(128, 255, 0, 0)};
  std::uint32_t dest[] = {white, 0x00FFFFFF, white};
  BlendLine(sources, dest, 3);
  EXPECT_EQ(dest[0], white);       // transparent: untouched
  EXPECT_EQ(dest[1], 0xFF123456);  // opaque: replaced, alpha included
  // red 128 + 127, green and blue (255 * 127 + 128) >> 8; the alpha byte
  // blends like the others: 64 + 127
  EXPECT_EQ(dest[2], Pixel(191, 255, 127, 127));
}

TEST(BlendBitmap, BlendsEachRowWithinItsStride) {
  // 2 x 2 pixels; the source rows are 3 pixels apart, the destination's 2.
  const std::uint32_t opaque = 0xFF010203;
  const std::vector<std::uint32_t> source = {opaque, 0, 0xDEADBEEF, 0, opaque, 0xDEADBEEF};
  std::vector<std::uint32_t> dest(4, 0xFFFFFFFF);
  BlendBitmap(dest.data(), 2, source.data(), 3, 2, 2);
  EXPECT_EQ(dest, (std::vector<std::uint32_t>{opaque, 0xFFFFFFFF, 0xFFFFFFFF, opaque}));
}

}  // namespace
