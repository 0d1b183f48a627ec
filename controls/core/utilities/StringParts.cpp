/*
 * Cuts one delimited part out of a text and advances the caller's position past it.
 */
#include "controls/core/utilities/StringParts.h"

std::string ExtractDelimited(std::string_view text, std::size_t& pos, std::string_view delimiters) {
  if (pos >= text.size()) return {};
  const std::size_t end = text.find_first_of(delimiters, pos);
  std::string part(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
  // Example: "a,b" from position 0 with "," gives "a" and pos 2; the next call gives "b" and pos
  // 3.
  pos = end == std::string_view::npos ? text.size() : end + 1;
  return part;
}
