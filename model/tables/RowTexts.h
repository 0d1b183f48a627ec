#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/TextBuffer.h"

// The cell texts of a row or a run of rows: each text is appended to one
// buffer and only its end is kept, so a row costs no string of its own per
// cell.
class RowTexts {
 public:
  // The buffer the current text is appended to.
  TextBuffer& Out() { return chars_; }
  // Ends the current text.
  void EndText() { ends_.push_back(static_cast<std::uint32_t>(chars_.Size())); }

  std::size_t Count() const { return ends_.size(); }
  // Texts first..first+views.size()-1 as views, valid until the next change.
  void ViewsOf(std::size_t first, std::span<std::string_view> views) const {
    const std::string_view chars = chars_.View();
    std::size_t begin = first == 0 ? 0 : ends_[first - 1];
    for (std::string_view& view : views) {
      const std::size_t end = ends_[first++];
      view = chars.substr(begin, end - begin);
      begin = end;
    }
  }

  // Empties the block and keeps its memory for the next.
  void Clear() {
    chars_.Clear();
    ends_.clear();
  }

 private:
  TextBuffer chars_;
  std::vector<std::uint32_t> ends_;
};
