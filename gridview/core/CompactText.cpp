/*
 * Stores a text either inline in its 16 bytes or in a new[] block whose address and length are
 * packed into them. Byte 15 tells which layout is in use. Assign builds the new content before
 * Release frees the old, and View reads whichever layout byte 15 names.
 */
#include "gridview/core/CompactText.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

// All bytes zero means inline with length 0.
CompactText::CompactText() noexcept : bytes_{} {}

CompactText::~CompactText() { Release(); }

void CompactText::Release() noexcept {
  if (!OnHeap()) return;
  char* block = nullptr;
  // memcpy reads the stored pointer out of the byte array without a cast to a pointer type.
  std::memcpy(&block, bytes_, sizeof block);
  delete[] block;
  // Marks the text as inline and empty, so a second Release or the destructor does not free the
  // block again.
  bytes_[15] = 0;
}

void CompactText::Assign(std::string_view text) {
  // The stored length is four bytes, so a longer text is refused before anything changes.
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Text too long for a cell");
  // The text may be a view of this one: copy it before releasing.
  if (text.size() <= kInlineCapacity) {
    unsigned char copy[kInlineCapacity];
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    Release();
    if (!text.empty()) std::memcpy(bytes_, copy, text.size());
    bytes_[15] = static_cast<unsigned char>(text.size());
    return;
  }
  // Allocated and filled before Release, so if new throws, the old text is still there.
  char* block = new char[text.size()];
  std::memcpy(block, text.data(), text.size());
  Release();
  const auto size = static_cast<std::uint32_t>(text.size());
  std::memcpy(bytes_, &block, sizeof block);
  std::memcpy(bytes_ + 8, &size, sizeof size);
  // An inline length is at most 15, so it can never be mistaken for the heap mark.
  bytes_[15] = kHeapMark;
}

std::string_view CompactText::View() const noexcept {
  if (!OnHeap()) return {reinterpret_cast<const char*>(bytes_), bytes_[15]};
  const char* block = nullptr;
  std::uint32_t size = 0;
  std::memcpy(&block, bytes_, sizeof block);
  std::memcpy(&size, bytes_ + 8, sizeof size);
  return {block, size};
}
