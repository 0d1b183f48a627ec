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

HeapAdvance::~HeapAdvance() { Free(); }

void HeapAdvance::FetchAndFree(std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (std::size_t b = 0; b < blocks_.size() && bytes > 0; ++b) {
    const std::size_t size = std::min({kBlockBytes, bytes_ - b * kBlockBytes, bytes});
    // Volatile: writes to memory about to be freed are otherwise dropped.
    volatile char* block = blocks_[b];
    for (std::size_t at = 0; at < size; at += page) block[at] = 0;
    bytes -= size;
  }
  Free();
}

void HeapAdvance::Free() {
  for (char* block : blocks_) std::free(block);
  blocks_.clear();
  bytes_ = 0;
}
