#pragma once
#include <string_view>

// A text in 16 bytes: up to 15 bytes are held in place, a longer text in one
// block of its own. A grid holds one text per cell, and most cell texts are
// short numbers and names, so this keeps a million cells small.
class CompactText {
 public:
  CompactText() noexcept;
  ~CompactText();
  CompactText(const CompactText&) = delete;
  CompactText& operator=(const CompactText&) = delete;

  void Assign(std::string_view text);
  std::string_view View() const noexcept;

 private:
  static constexpr unsigned char kInlineCapacity = 15;
  static constexpr unsigned char kHeapMark = 0xFF;

  bool OnHeap() const noexcept { return bytes_[15] == kHeapMark; }
  void Release() noexcept;

  // In place: the text in bytes 0..14 and its length in byte 15.
  // In a block: the block's address in bytes 0..7, the length in bytes
  // 8..11 and kHeapMark in byte 15.
  alignas(8) unsigned char bytes_[16];
};
