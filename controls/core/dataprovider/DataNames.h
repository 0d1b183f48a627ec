#pragma once
#include <string_view>

// Identifiers and context names: compared without regard to case (Latin-1
// letters fold through the character tables; other characters compare
// exactly), and written as paths of elements.

bool SameNameIgnoringCase(std::string_view a, std::string_view b);

struct PathStep {
  std::string_view element;  // up to the first '\' or '/'
  std::string_view rest;     // after that separator
};
// The first element of a path and what follows its separator; a path without
// separator is one element with nothing after it.
PathStep FirstPathElement(std::string_view path);
