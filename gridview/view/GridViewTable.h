#pragma once
#include <string>

#include "gridview/view/GridView.h"
#include "model/Host.h"

// A grid view as one of the data tables the model fills: cells converted
// by their columns' cell kinds; a row source handed to the grid, which then
// keeps per cell only what is written afterwards.
class TGridViewTable : public ITable {
 public:
  // New rows take their columns' default texts: the grid's
  // goUseDefaultValues is turned on.
  explicit TGridViewTable(TGridView& grid);

  void Clear() override { grid_.Clear(); }
  void AddRows(int n) override { grid_.AddRows(n); }
  void SetRowSource(int rows, RowSource source) override;
  int RowCount() const override { return grid_.RowCount(); }
  int ColumnCount() const override { return grid_.Columns().Count(); }
  void SetCellText(int column, int row, const std::string& text) override { grid_.SetCellText(column, row, text); }
  void SetRowTexts(int row, int firstColumn, std::span<const std::string_view> texts) override;
  std::string CellText(int column, int row) const override { return grid_.GetCellText(column, row); }
  void SetCellColor(int column, int row, TColor color) override { grid_.SetCellColor(column, row, color); }
  void SetCellBold(int column, int row) override;
  void SetCellChecked(int column, int row, bool checked) override { grid_.SetCellBoolean(column, row, checked); }
  void DeleteRow(int row) override { grid_.DeleteRow(row); }
  bool RowSelected(int row) const override { return grid_.RowSelected(row); }
  void SetRowSelected(int row, bool selected) override { grid_.SetRowSelected(row, selected); }
  void BeginUpdate() override { grid_.BeginUpdate(); }
  void EndUpdate() override { grid_.EndUpdate(); }
  int CurrentRow() const override { return grid_.CurrentRow(); }
  // The row made current comes into view: a refill, as after a deletion,
  // scrolls the grid to its top, and the user looks for his row.
  void SetCurrentRow(int row) override;

 private:
  TGridView& grid_;
};
