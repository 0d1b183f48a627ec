/*
 * Grows the buffer to the largest of twice its capacity, the used text plus the request, and 64
 * characters, copying the used text over.
 */
#include "platform/core/TextBuffer.h"

#include <algorithm>

void TextBuffer::Grow(std::size_t size) {
  const std::size_t capacity = std::max({2 * capacity_, used_ + size, std::size_t{64}});
  auto chars = std::make_unique_for_overwrite<char[]>(capacity);
  if (used_ > 0) std::memcpy(chars.get(), chars_.get(), used_);
  chars_ = std::move(chars);
  capacity_ = capacity;
}
