#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text helpers of the readers.

// Cuts a text into lines one at a time, as views into it: CR, LF and CR LF
// end a line; a final line break adds no empty line.
class LineCutter {
 public:
  explicit LineCutter(std::string_view text) : text_(text) {}
  // The next line; false after the last one.
  bool Next(std::string_view& line);

 private:
  // The first position of `c` from `from` on; the text's size when none.
  std::size_t Find(char c, std::size_t from) const;
  // The same, remembered in `next`: a line end is looked for again only
  // once it is passed, so a text with one kind of line end (or none) is
  // searched for the other kind once, not once a line.
  std::size_t Next(char c, std::size_t& next, std::size_t from) const;

  std::string_view text_;
  std::size_t position_ = 0;
  static constexpr std::size_t kNotSearched = std::string_view::npos;
  // The first CR and LF at or after their last search's start.
  std::size_t nextCr_ = kNotSearched;
  std::size_t nextLf_ = kNotSearched;
};

// The number of lines LineCutter gives.
std::size_t CountLines(std::string_view text);

// The lines of a text as LineCutter cuts them, each a string of its own.
std::vector<std::string> SplitLines(std::string_view text);

// The text without the characters of codes 0..32 at both ends.
std::string_view TrimBlanks(std::string_view text);
