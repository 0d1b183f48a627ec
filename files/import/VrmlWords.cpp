/*
 * Cuts a VRML line into words separated by blanks or tabs, then cuts those words into items that
 * each end with a comma or at the end of the word. Every word and item is a view into the caller's
 * line.
 */
#include "files/import/VrmlWords.h"

void SplitVrmlWords(std::string_view line, std::vector<std::string_view>& words) {
  words.clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    // A '#' is tested only where a word would start, so "a#b" stays one word.
    if (i == n || line[i] == '#') return;
    const std::size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
    words.push_back(line.substr(start, i - start));
  }
}

void SplitVrmlItems(const std::vector<std::string_view>& words, std::vector<std::string_view>& items) {
  items.clear();
  for (const std::string_view word : words) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word[i] != ',') continue;
      // The comma stays in the item. A lone comma is dropped because i == start there; ",," yields
      // no items.
      if (i > start) items.push_back(word.substr(start, i + 1 - start));
      start = i + 1;
    }
    if (start < word.size()) items.push_back(word.substr(start));
  }
}
