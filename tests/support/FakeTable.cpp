#include "tests/support/FakeTable.h"

#include <stdexcept>

FakeTable::FakeTable(int columns, std::vector<std::string> columnDefaults)
    : columns_(columns), defaults_(std::move(columnDefaults)) {
  defaults_.resize(static_cast<std::size_t>(columns_));
}

void FakeTable::Clear() {
  rows_.clear();
  selected_.clear();
  if (updateCount_ == 0) ++repaints_;
}

void FakeTable::AddRows(int n) {
  for (int i = 0; i < n; ++i) {
    std::vector<Cell> row(static_cast<std::size_t>(columns_));
    for (int c = 0; c < columns_; ++c) row[static_cast<std::size_t>(c)].Text = defaults_[static_cast<std::size_t>(c)];
    rows_.push_back(std::move(row));
    selected_.push_back(false);
  }
}

FakeTable::Cell& FakeTable::CellAt(int column, int row) {
  if (column < 0 || column >= columns_ || row < 0 || row >= RowCount())
    throw std::out_of_range("Cell out of bounds (" + std::to_string(column) + ", " + std::to_string(row) + ")");
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const FakeTable::Cell& FakeTable::At(int column, int row) const {
  return const_cast<FakeTable*>(this)->CellAt(column, row);
}

void FakeTable::SetCellText(int column, int row, const std::string& text) { CellAt(column, row).Text = text; }
std::string FakeTable::CellText(int column, int row) const { return At(column, row).Text; }
void FakeTable::SetCellColor(int column, int row, TColor color) { CellAt(column, row).Color = color; }
void FakeTable::SetCellBold(int column, int row) { CellAt(column, row).Bold = true; }
void FakeTable::SetCellChecked(int column, int row, bool checked) { CellAt(column, row).Checked = checked; }

void FakeTable::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("Row out of bounds (" + std::to_string(row) + ")");
  rows_.erase(rows_.begin() + row);
  selected_.erase(selected_.begin() + row);
}

bool FakeTable::RowSelected(int row) const {
  return row >= 0 && row < RowCount() && selected_[static_cast<std::size_t>(row)];
}

void FakeTable::SetRowSelected(int row, bool selected) { selected_.at(static_cast<std::size_t>(row)) = selected; }

void FakeTable::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) ++repaints_;
}

void FakeTable::SetCurrentRow(int row) {
  if (row < RowCount()) currentRow_ = row;
}
