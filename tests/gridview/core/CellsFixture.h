#pragma once
#include <utility>
#include <vector>

#include "gridview/core/Cells.h"

// A column collection of given kinds and colours.
class FakeColumns : public ICellColumns {
 public:
  struct Column {
    TCellKind kind;
    TColor color;
  };
  std::vector<Column> columns;

  int Count() const override { return static_cast<int>(columns.size()); }
  TCellKind CellKind(int index) const override { return columns.at(index).kind; }
  TColor Color(int index) const override { return columns.at(index).color; }
};

// A grid that paints every cell in colours made from its position.
class FakeGrid : public ICellGrid {
 public:
  TColor CellDisplayColor(int col, int row) const override { return RGB(col, row, 1); }
  TColor CellDisplayFontColor(int col, int row) const override { return RGB(col, row, 2); }
};

// A storage whose columns are added one by one, as the grid's collection
// reports them, counting the change notifications.
struct CellsFixture {
  FakeGrid grid;
  FakeColumns columns;
  TCells cells{grid, columns};
  std::vector<std::pair<int, int>> changes;

  CellsFixture() {
    cells.OnChange = [this](TCells&, int col, int row) { changes.emplace_back(col, row); };
  }
  void AddColumn(TCellKind kind, TColor color = clWindow) {
    columns.columns.push_back({kind, color});
    cells.ColumnsChanged(0, 0, 0);
  }
};
