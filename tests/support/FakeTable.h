#pragma once
#include <string>
#include <vector>

#include "model/Host.h"

// An in-memory data table with the grid's semantics, for tests.
class FakeTable : public ITable {
 public:
  struct Cell {
    std::string Text;
    TColor Color = clNone;
    bool Bold = false;
    bool Checked = false;
  };

  // Columns and their default texts survive Clear.
  explicit FakeTable(int columns, std::vector<std::string> columnDefaults = {});

  void Clear() override;
  void AddRows(int n) override;
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  int ColumnCount() const override { return columns_; }
  void SetCellText(int column, int row, const std::string& text) override;
  std::string CellText(int column, int row) const override;
  void SetCellColor(int column, int row, TColor color) override;
  void SetCellBold(int column, int row) override;
  void SetCellChecked(int column, int row, bool checked) override;
  void DeleteRow(int row) override;
  bool RowSelected(int row) const override;
  void BeginUpdate() override { ++updateCount_; }
  void EndUpdate() override;
  int CurrentRow() const override { return currentRow_; }
  void SetCurrentRow(int row) override;

  const Cell& At(int column, int row) const;
  void SetRowSelected(int row, bool selected);
  int UpdateCount() const { return updateCount_; }
  int Repaints() const { return repaints_; }

 private:
  Cell& CellAt(int column, int row);
  int columns_;
  std::vector<std::string> defaults_;
  std::vector<std::vector<Cell>> rows_;
  std::vector<bool> selected_;
  int currentRow_ = 0;
  int updateCount_ = 0;
  int repaints_ = 0;
};
