#pragma once
#include <string>
#include <vector>

#include "model/Host.h"
#include "model/tables/TableLayouts.h"

// An in-memory data table with the grid's semantics, for tests: the contract
// the real grid meets.
class FakeTable : public ITable {
 public:
  // How a column's cells convert text (the grid's cell kinds the tables use).
  using ColumnKind = ::ColumnKind;

  struct Cell {
    std::string Text;     // text cells
    TColor Color = clNone;
    bool Bold = false;
    bool Checked = false;  // check-box cells
  };

  // Text columns. Columns, their kinds and default texts survive Clear.
  explicit FakeTable(int columns, std::vector<std::string> columnDefaults = {});
  explicit FakeTable(std::vector<ColumnKind> kinds, std::vector<std::string> columnDefaults = {});

  void Clear() override;
  void AddRows(int n) override;
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  int ColumnCount() const override { return static_cast<int>(kinds_.size()); }
  void SetCellText(int column, int row, const std::string& text) override;
  void SetRowTexts(int row, int firstColumn, std::span<const std::string_view> texts) override;
  std::string CellText(int column, int row) const override;
  void SetCellColor(int column, int row, TColor color) override;
  void SetCellBold(int column, int row) override;
  void SetCellChecked(int column, int row, bool checked) override;
  void DeleteRow(int row) override;
  bool RowSelected(int row) const override;
  void SetRowSelected(int row, bool selected) override;
  void BeginUpdate() override { ++updateCount_; }
  void EndUpdate() override;
  int CurrentRow() const override { return currentRow_; }
  void SetCurrentRow(int row) override;

  const Cell& At(int column, int row) const;
  // Every cell's text, row by row, as CellText gives it.
  std::vector<std::vector<std::string>> Texts() const;
  int UpdateCount() const { return updateCount_; }
  // Repaints of the whole table: Clear outside an update bracket, and the
  // end of the outermost bracket.
  int Repaints() const { return repaints_; }
  // Row operations (Clear, AddRows, DeleteRow, SetCurrentRow) are appended
  // to `trace` as "<name>.<operation>".
  void SetTrace(std::vector<std::string>* trace, std::string name);

 private:
  Cell& CellAt(int column, int row);
  void Record(const std::string& operation);
  std::vector<ColumnKind> kinds_;
  std::vector<std::string> defaults_;
  std::vector<std::vector<Cell>> rows_;
  std::vector<bool> selected_;
  int currentRow_ = 0;
  int updateCount_ = 0;
  int repaints_ = 0;
  std::vector<std::string>* trace_ = nullptr;
  std::string name_;
};
