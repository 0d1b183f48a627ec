#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The cell texts of a run of table rows, formatted before any of them is
// written: each text is appended to one buffer and only its end is kept, so
// a row costs no string of its own per cell. Once sealed, the texts are read
// as views, ready to be handed to a table a row at a time.
class RowTexts {
 public:
  // The buffer the current text is appended to.
  std::string& Out() { return chars_; }
  // Ends the current text.
  void EndText() { ends_.push_back(chars_.size()); }

  // Makes the texts readable; nothing is added after.
  void Seal() {
    views_.resize(ends_.size());
    std::size_t begin = 0;
    for (std::size_t i = 0; i < ends_.size(); ++i) {
      views_[i] = std::string_view(chars_.data() + begin, ends_[i] - begin);
      begin = ends_[i];
    }
  }
  // Texts first..first+count-1 of the sealed texts.
  std::span<const std::string_view> Texts(std::size_t first, std::size_t count) const {
    return std::span(views_).subspan(first, count);
  }
  std::span<const std::string_view> Texts() const { return views_; }

  // Empties the block and keeps its memory for the next.
  void Clear() {
    chars_.clear();
    ends_.clear();
    views_.clear();
  }

 private:
  std::string chars_;
  std::vector<std::size_t> ends_;
  std::vector<std::string_view> views_;
};
