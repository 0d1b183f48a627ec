#pragma once
#include "platform/core/Colors.h"

// The grid as its cells ask it for the colours it really paints a cell in,
// selection and focus taken into account.
class ICellGrid {
 public:
  virtual ~ICellGrid() = default;
  virtual TColor CellDisplayColor(int col, int row) const = 0;
  virtual TColor CellDisplayFontColor(int col, int row) const = 0;
};
