#pragma once
#include <functional>
#include <span>
#include <string>

#include "platform/core/Colors.h"
#include "platform/core/FontStyles.h"

// One cell of a grid row as a row source gives it.
struct TSourceCell {
  std::string Text;
  TColor Color = clNone;  // clNone: the column's colour
  TFontStyles FontStyle = 0;
  bool Boolean = false;  // the state of a Boolean column's cell
};

// Fills `cells` (one per column, by the columns' creation index, each as a
// default TSourceCell) with row `row`. The grid asks for the rows it paints,
// edits, searches and reads whenever it needs them; a source never throws.
using TRowSource = std::function<void(int row, std::span<TSourceCell> cells)>;
