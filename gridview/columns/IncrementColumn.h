#pragma once
#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"

// The running number of each row, 1 at the top of the grid, whatever order
// the rows were sorted into. Never edited.
class TIncrementColumn : public TCustomColumn {
 public:
  TIncrementColumn() { SetCellKind(TCellKind::Increment); }

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;
};

// The number in decimal, placed like text.
class TIncrementColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override { DrawCellText(QString::number(IntegerValue), ContentRect()); }
};
