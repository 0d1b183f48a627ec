#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A label number addresses its solid's label list of that kind, 1-based;
// 0, or a number past the list, is no label.
inline const std::string* LabelTextOf(const std::vector<std::string>& list, std::int32_t label) {
  if (label < 1 || static_cast<std::size_t>(label) > list.size()) return nullptr;
  return &list[static_cast<std::size_t>(label - 1)];
}

inline std::string* LabelTextOf(std::vector<std::string>& list, std::int32_t label) {
  if (label < 1 || static_cast<std::size_t>(label) > list.size()) return nullptr;
  return &list[static_cast<std::size_t>(label - 1)];
}

// Joins the label of a coinciding element to a kept one: "<kept> = <other>".
inline void AppendLabel(std::string& kept, const std::string& other) { kept += " = " + other; }
