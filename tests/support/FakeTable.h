#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Host.h"
#include "model/tables/TableLayouts.h"

// An in-memory data table with the grid's semantics, for tests: the contract
// the real grid meets. What a cell shows comes from the row source, or from
// nothing before any source, with what was written into the cell over it.
class FakeTable : public ITable {
 public:
  // How a column's cells convert text (the grid's cell kinds the tables use).
  using ColumnKind = ::ColumnKind;

  using Cell = TableCell;

  // Text columns. Columns, their kinds and default texts survive Clear.
  explicit FakeTable(int columns, std::vector<std::string> columnDefaults = {});
  explicit FakeTable(std::vector<ColumnKind> kinds, std::vector<std::string> columnDefaults = {});

  void Clear() override;
  void AddRows(int n) override;
  void SetRowSource(int rows, RowSource source) override;
  int RowCount() const override { return static_cast<int>(selected_.size()); }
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

  // What the cell shows: text (of a text column), colour, bold, check.
  Cell At(int column, int row) const;
  // Every cell's text, row by row, as CellText gives it.
  std::vector<std::vector<std::string>> Texts() const;
  // Cells holding a write of their own.
  int OverrideCount() const { return static_cast<int>(overrides_.size()); }
  bool HasRowSource() const { return static_cast<bool>(source_); }
  int UpdateCount() const { return updateCount_; }
  // Repaints of the whole table: Clear and SetRowSource outside an update
  // bracket, and the end of the outermost bracket.
  int Repaints() const { return repaints_; }
  // Row operations (Clear, AddRows, SetRowSource, DeleteRow, SetCurrentRow)
  // are appended to `trace` as "<name>.<operation>".
  void SetTrace(std::vector<std::string>* trace, std::string name);

 private:
  struct Override {
    std::optional<std::string> Text;
    std::optional<TColor> Color;
    std::optional<bool> Bold;
    std::optional<bool> Checked;
    bool Empty() const { return !Text && !Color && !Bold && !Checked; }
  };
  using Position = std::pair<int, int>;  // row, column

  void Check(int column, int row) const;
  // The cell as the source (or nothing) gives it.
  Cell SourceCell(int column, int row) const;
  // Stores one attribute unless the source shows it already.
  template <class T>
  void Write(int column, int row, std::optional<T> Override::*field, T value, T Cell::*shown);
  void Record(const std::string& operation);

  std::vector<ColumnKind> kinds_;
  std::vector<std::string> defaults_;
  RowSource source_;
  std::map<Position, Override> overrides_;
  std::vector<bool> selected_;
  int currentRow_ = 0;
  int updateCount_ = 0;
  int repaints_ = 0;
  std::vector<std::string>* trace_ = nullptr;
  std::string name_;
};
