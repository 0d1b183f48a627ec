#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/Colors.h"

// The distinct colours of a run of elements in order of first appearance.
// Positions are found through a hash, so a list of n colours is built and
// searched in linear time.
class ColorList {
 public:
  // Appends the colour unless present; returns its 0-based position.
  std::size_t Add(TColor color) {
    const auto [it, added] = positions_.try_emplace(color, colors_.size());
    if (added) colors_.push_back(color);
    return it->second;
  }
  // The position of a colour already added.
  std::size_t PositionOf(TColor color) const { return positions_.at(color); }

  std::size_t Size() const { return colors_.size(); }
  TColor operator[](std::size_t position) const { return colors_[position]; }

 private:
  std::vector<TColor> colors_;
  std::unordered_map<TColor, std::size_t> positions_;
};
