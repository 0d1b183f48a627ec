/*
 * The constructor takes up to kMostBytes with malloc, in blocks of at most kBlockBytes, and stops
 * at the first failure, so Bytes can be below the request. Fetch later writes one byte per page of
 * the first bytes. The destructor frees every block.
 */
#include "platform/core/HeapAdvance.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

HeapAdvance::HeapAdvance(std::size_t bytes) {
  bytes = std::min(bytes, kMostBytes);
  while (bytes_ < bytes) {
    const std::size_t size = std::min(kBlockBytes, bytes - bytes_);
    char* block = static_cast<char*>(std::malloc(size));
    if (!block) break;
    blocks_.push_back(block);
    bytes_ += size;
  }
}

HeapAdvance::~HeapAdvance() {
  for (char* block : blocks_) std::free(block);
}

std::size_t HeapAdvance::Fetch(std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  bytes = std::min(bytes, bytes_);
  // Every block but the last is a full kBlockBytes, and bytes is clamped to bytes_, so b stays
  // within blocks_.
  for (std::size_t b = 0, left = bytes; left > 0; ++b) {
    const std::size_t size = std::min(kBlockBytes, left);
    // Volatile: writes no one reads are otherwise dropped.
    volatile char* block = blocks_[b];
    for (std::size_t at = 0; at < size; at += page) block[at] = 0;
    left -= size;
  }
  return bytes;
}
