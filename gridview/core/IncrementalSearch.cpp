/*
 * Matches rows by a typed prefix and searches them in a wrapping order after the current row.
 */
#include "gridview/core/IncrementalSearch.h"

#include <algorithm>

namespace {

// Only ASCII A to Z fold, so UTF-8 multibyte letters must match exactly.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool StartsWithSearchText(std::string_view text, std::string_view search) {
  if (text.size() < search.size()) return false;
  for (std::size_t i = 0; i < search.size(); ++i) {
    if (FoldCase(text[i]) != FoldCase(search[i])) return false;
  }
  return true;
}

int FindSearchRow(int currentRow, int rowCount, std::string_view search,
                  const std::function<std::string(int row)>& textOf) {
  // The clamp makes -1 search from row 0; current row 3 of 5 looks at rows 4, then 0 to 3.
  const int current = std::clamp(currentRow, -1, rowCount - 1);
  for (int row = current + 1; row < rowCount; ++row) {
    if (StartsWithSearchText(textOf(row), search)) return row;
  }
  for (int row = 0; row <= current; ++row) {
    if (StartsWithSearchText(textOf(row), search)) return row;
  }
  return -1;
}
