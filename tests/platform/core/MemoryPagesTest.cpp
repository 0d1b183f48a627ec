#include "platform/core/MemoryPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// Populating runs beside the thread filling the same array: it must leave
// every byte as it was, at the ragged ends of the range too.
TEST(MemoryPages, PopulatingKeepsWhatTheMemoryHolds) {
  constexpr std::size_t kBytes = 3 * 65536 + 123;
  auto bytes = std::make_unique<std::uint8_t[]>(kBytes);
  for (std::size_t i = 0; i < kBytes; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
  PopulateForWriting(bytes.get() + 5, kBytes - 9);
  PopulateForWriting(bytes.get(), 0);
  for (std::size_t i = 0; i < kBytes; ++i) ASSERT_EQ(bytes[i], static_cast<std::uint8_t>(i * 31 + 7)) << i;
}

}  // namespace
