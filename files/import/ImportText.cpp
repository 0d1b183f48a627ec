/*
 * Cuts text into lines with memchr searches for CR and LF, caching the next hit of each so the
 * text is scanned about once overall; the counting and splitting helpers build on the cutter.
 */
#include "files/import/ImportText.h"

#include <algorithm>
#include <cstring>

std::size_t LineCutter::Find(char c, std::size_t from) const {
  const void* found = std::memchr(text_.data() + from, c, text_.size() - from);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
}

std::size_t LineCutter::Next(char c, std::size_t& next, std::size_t from) const {
  if (next == kNotSearched || next < from) next = Find(c, from);
  return next;
}

bool LineCutter::Next(std::string_view& line) {
  if (position_ >= text_.size()) return false;
  const std::size_t start = position_;
  // The line ends at the nearer cached break. In "a\r\nb" the CR is at 1 and the LF at 2, so the
  // line is "a" and both hits stay valid for the steps below.
  position_ = std::min(Next('\r', nextCr_, start), Next('\n', nextLf_, start));
  line = text_.substr(start, position_ - start);
  // CR then LF are each skipped at most once, so CR LF is one break but LF CR is two, with an
  // empty line between them.
  if (position_ < text_.size() && text_[position_] == '\r') ++position_;
  if (position_ < text_.size() && text_[position_] == '\n') ++position_;
  return true;
}

std::size_t CountLines(std::string_view text) {
  LineCutter lines(text);
  std::size_t count = 0;
  for (std::string_view line; lines.Next(line);) ++count;
  return count;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  LineCutter cutter(text);
  for (std::string_view line; cutter.Next(line);) lines.emplace_back(line);
  return lines;
}

namespace {
// Every code up to 32 counts, so control characters are trimmed along with spaces.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}
