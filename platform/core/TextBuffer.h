#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// Text built piece by piece in one buffer: the room for a piece is made
// ahead and the piece written in place, so that appending a few characters
// costs no call. Large tables append tens of millions of pieces.
class TextBuffer {
 public:
  // Room for at least `size` more characters; Commit the end of those written.
  char* Room(std::size_t size) {
    if (size > capacity_ - used_) Grow(size);
    return chars_.get() + used_;
  }
  void Commit(const char* end) { used_ = static_cast<std::size_t>(end - chars_.get()); }

  void Append(std::string_view text) {
    char* at = Room(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    used_ += text.size();
  }
  void Append(char c) {
    *Room(1) = c;
    ++used_;
  }

  std::size_t Size() const { return used_; }
  // Valid until the next append.
  std::string_view View() const { return {chars_.get(), used_}; }
  // Empties the text and keeps its memory.
  void Clear() { used_ = 0; }

 private:
  void Grow(std::size_t size);

  std::unique_ptr<char[]> chars_;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
};
