#include "tests/support/FakeTable.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

FakeTable::FakeTable(int columns, std::vector<std::string> columnDefaults)
    : FakeTable(std::vector<ColumnKind>(static_cast<std::size_t>(std::max(columns, 0)), ColumnKind::Text),
                std::move(columnDefaults)) {}

FakeTable::FakeTable(std::vector<ColumnKind> kinds, std::vector<std::string> columnDefaults)
    : kinds_(std::move(kinds)), defaults_(std::move(columnDefaults)) {
  defaults_.resize(kinds_.size());
}

void FakeTable::SetTrace(std::vector<std::string>* trace, std::string name) {
  trace_ = trace;
  name_ = std::move(name);
}

void FakeTable::Record(const std::string& operation) {
  if (trace_) trace_->push_back(name_ + "." + operation);
}

void FakeTable::Clear() {
  Record("Clear");
  rows_.clear();
  selected_.clear();
  if (updateCount_ == 0) ++repaints_;
}

// New cells take their column's default text the way a typed text is taken.
void FakeTable::AddRows(int n) {
  Record("AddRows " + std::to_string(n));
  for (int i = 0; i < n; ++i) {
    rows_.emplace_back(kinds_.size());
    selected_.push_back(false);
    const int row = RowCount() - 1;
    for (int c = 0; c < ColumnCount(); ++c)
      if (!defaults_[static_cast<std::size_t>(c)].empty()) SetCellText(c, row, defaults_[static_cast<std::size_t>(c)]);
  }
}

FakeTable::Cell& FakeTable::CellAt(int column, int row) {
  if (column < 0 || column >= ColumnCount() || row < 0 || row >= RowCount())
    throw std::out_of_range("Cell out of bounds (" + std::to_string(column) + ", " + std::to_string(row) + ")");
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const FakeTable::Cell& FakeTable::At(int column, int row) const {
  return const_cast<FakeTable*>(this)->CellAt(column, row);
}

static std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void FakeTable::SetCellText(int column, int row, const std::string& text) {
  Cell& cell = CellAt(column, row);
  switch (kinds_[static_cast<std::size_t>(column)]) {
    case ColumnKind::Text: cell.Text = text; break;
    case ColumnKind::CheckBox: cell.Checked = Lower(text) == "true"; break;
    case ColumnKind::RunningNumber: break;
  }
}

void FakeTable::SetRowTexts(int row, int firstColumn, std::span<const std::string_view> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    SetCellText(firstColumn + static_cast<int>(i), row, std::string(texts[i]));
}

std::string FakeTable::CellText(int column, int row) const {
  const Cell& cell = At(column, row);
  switch (kinds_[static_cast<std::size_t>(column)]) {
    case ColumnKind::CheckBox: return cell.Checked ? "True" : "False";
    case ColumnKind::RunningNumber: return std::to_string(row + 1);
    case ColumnKind::Text: break;
  }
  return cell.Text;
}

void FakeTable::SetCellColor(int column, int row, TColor color) { CellAt(column, row).Color = color; }
void FakeTable::SetCellBold(int column, int row) { CellAt(column, row).Bold = true; }

void FakeTable::SetCellChecked(int column, int row, bool checked) {
  Cell& cell = CellAt(column, row);
  switch (kinds_[static_cast<std::size_t>(column)]) {
    case ColumnKind::Text: cell.Text = checked ? "True" : "False"; break;
    case ColumnKind::CheckBox: cell.Checked = checked; break;
    case ColumnKind::RunningNumber: break;
  }
}

std::vector<std::vector<std::string>> FakeTable::Texts() const {
  std::vector<std::vector<std::string>> texts;
  for (int r = 0; r < RowCount(); ++r) {
    auto& row = texts.emplace_back();
    for (int c = 0; c < ColumnCount(); ++c) row.push_back(CellText(c, r));
  }
  return texts;
}

void FakeTable::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("Row out of bounds (" + std::to_string(row) + ")");
  Record("DeleteRow " + std::to_string(row));
  rows_.erase(rows_.begin() + row);
  selected_.erase(selected_.begin() + row);
}

bool FakeTable::RowSelected(int row) const {
  return row >= 0 && row < RowCount() && selected_[static_cast<std::size_t>(row)];
}

void FakeTable::SetRowSelected(int row, bool selected) {
  if (row >= 0 && row < RowCount()) selected_[static_cast<std::size_t>(row)] = selected;
}

void FakeTable::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) ++repaints_;
}

void FakeTable::SetCurrentRow(int row) {
  Record("SetCurrentRow " + std::to_string(row));
  if (row >= 0 && row < RowCount()) currentRow_ = row;
}
