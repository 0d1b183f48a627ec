#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The text from pos up to the next of the delimiter characters (or the end);
// pos moves behind that delimiter (or to the end). A pos at or past the end
// gives an empty text and stays. Positions count from 0.
std::string ExtractDelimited(std::string_view text, std::size_t& pos, std::string_view delimiters);

// Whether any of the characters occurs in the text; never for no characters.
inline bool ContainsAnyChar(std::string_view text, std::string_view chars) {
  return text.find_first_of(chars) != std::string_view::npos;
}
