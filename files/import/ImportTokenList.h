#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/import/ImportText.h"

// Raised when a reader runs past the last token of its file.
struct ImportIndexError : std::out_of_range {
  explicit ImportIndexError(std::size_t index)
      : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}
};

// Checked access to the tokens of a file: a position past the end raises
// ImportIndexError instead of reading outside the list.
class ImportTokenList {
 public:
  explicit ImportTokenList(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}

  std::size_t Count() const { return tokens_.size(); }
  // The token at the position with blanks trimmed.
  std::string_view At(std::size_t pos) const {
    if (pos >= tokens_.size()) throw ImportIndexError(pos);
    return TrimBlanks(tokens_[pos]);
  }
  // KovetkezoSor: the token at the position, trimmed; the position moves on.
  std::string_view KovetkezoSor(std::size_t& pos) const { return At(pos++); }

 private:
  std::vector<std::string> tokens_;
};
