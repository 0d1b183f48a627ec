#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "gridview/core/RowSource.h"

// What was written into single cells of a grid whose rows come from a row
// source: per cell only the parts written (text, colour, font style,
// Boolean), shown over what the source gives.
class TCellOverrides {
 public:
  struct Cell {
    std::optional<std::string> Text;
    std::optional<TColor> Color;
    std::optional<TFontStyles> FontStyle;
    std::optional<bool> Boolean;
    bool Empty() const { return !Text && !Color && !FontStyle && !Boolean; }
  };

  int Count() const { return static_cast<int>(cells_.size()); }
  // Sets one part of a cell; `shown` is what the source gives for it: the
  // same value stores nothing and takes back an earlier one.
  template <class T>
  void Set(int col, int row, std::optional<T> Cell::*part, T value, const T& shown) {
    const auto it = cells_.find({row, col});
    if (value == shown) {
      if (it == cells_.end()) return;
      (it->second.*part).reset();
      if (it->second.Empty()) cells_.erase(it);
      return;
    }
    cells_[{row, col}].*part = std::move(value);
  }
  // The parts written into the row's cells replace the source's.
  void Apply(int row, std::span<TSourceCell> cells) const;
  // The row's cells go; those of the rows below move up with them.
  void DeleteRow(int row);
  void Clear() { cells_.clear(); }

 private:
  std::map<std::pair<int, int>, Cell> cells_;  // by row, then column
};
