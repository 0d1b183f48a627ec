#pragma once
#include <string_view>
#include <vector>

// Cutting a line of a VRML 1.0 file. Words and items are views into the
// line: a large file is read without a string per word.

// The words of a line into `words`: blanks and tabs separate words; a word
// that begins with '#' ends the line (a '#' inside a word is an ordinary
// character).
void SplitVrmlWords(std::string_view line, std::vector<std::string_view>& words);

// The items of a line's words into `items`: a comma or the end of a word ends
// an item and stays in it; an item that is only "," is dropped. So "0,1," gives
// "0," and "1,".
void SplitVrmlItems(const std::vector<std::string_view>& words, std::vector<std::string_view>& items);
