/*
 * Implements an in-memory table whose row count is the length of `selected_` and whose columns are
 * `kinds_`. A cell shows SourceCell's value from the row source, or a default cell, with
 * per-attribute `overrides_` keyed by (row, column) over it. Write keeps an override only where it
 * differs from the source, so OverrideCount counts real differences. Text conversion depends on
 * column kind: CheckBox parses "true" in any case, and RunningNumber shows row+1 and ignores
 * writes. Clear and SetRowSource count repaints outside update brackets.
 */
#include "tests/support/FakeTable.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

FakeTable::FakeTable(int columns, std::vector<std::string> columnDefaults)
    : FakeTable(std::vector<ColumnKind>(static_cast<std::size_t>(std::max(columns, 0)), ColumnKind::Text),
                std::move(columnDefaults)) {}

FakeTable::FakeTable(std::vector<ColumnKind> kinds, std::vector<std::string> columnDefaults)
    : kinds_(std::move(kinds)), defaults_(std::move(columnDefaults)) {
  // Defaults are padded or cut to one per column so AddRows can index them by column; a padded
  // default is empty and so never written.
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
  source_ = nullptr;
  overrides_.clear();
  selected_.clear();
  // The columns remain; rows go to 0 because `selected_` is emptied.
  if (updateCount_ == 0) ++repaints_;
}

// Without a source, new cells take their column's default text the way a
// typed text is taken.
void FakeTable::AddRows(int n) {
  Record("AddRows " + std::to_string(n));
  for (int i = 0; i < n; ++i) {
    selected_.push_back(false);
    // With a source, defaults are not written; the source supplies the cells.
    if (source_) continue;
    // RowCount already includes the row just pushed, so this is the new row.
    const int row = RowCount() - 1;
    for (int c = 0; c < ColumnCount(); ++c)
      if (!defaults_[static_cast<std::size_t>(c)].empty()) SetCellText(c, row, defaults_[static_cast<std::size_t>(c)]);
  }
}

void FakeTable::SetRowSource(int rows, RowSource source) {
  Record("SetRowSource " + std::to_string(rows));
  source_ = std::move(source);
  overrides_.clear();
  // Every new row starts unselected; a negative count gives no rows.
  selected_.assign(static_cast<std::size_t>(std::max(rows, 0)), false);
  if (updateCount_ == 0) ++repaints_;
}

void FakeTable::Check(int column, int row) const {
  if (column < 0 || column >= ColumnCount() || row < 0 || row >= RowCount())
    throw std::out_of_range("Cell out of bounds (" + std::to_string(column) + ", " + std::to_string(row) + ")");
}

FakeTable::Cell FakeTable::SourceCell(int column, int row) const {
  if (!source_) return {};
  // The source fills a whole row per call, so reading one cell costs a full row fill; sizing by
  // column count lets it write any column.
  std::vector<Cell> cells(kinds_.size());
  source_(row, cells);
  return cells[static_cast<std::size_t>(column)];
}

FakeTable::Cell FakeTable::At(int column, int row) const {
  Check(column, row);
  Cell cell = SourceCell(column, row);
  const auto it = overrides_.find({row, column});
  if (it != overrides_.end()) {
    const Override& o = it->second;
    if (o.Text) cell.Text = *o.Text;
    if (o.Color) cell.Color = *o.Color;
    if (o.Bold) cell.Bold = *o.Bold;
    if (o.Checked) cell.Checked = *o.Checked;
  }
  // Only Text columns show text here; CellText derives the text of other kinds.
  if (kinds_[static_cast<std::size_t>(column)] != ColumnKind::Text) cell.Text.clear();
  return cell;
}

template <class T>
void FakeTable::Write(int column, int row, std::optional<T> Override::*field, T value, T Cell::*shown) {
  Check(column, row);
  const auto it = overrides_.find({row, column});
  // If the source shows "A" and the override holds "B", writing "A" resets the field, and the
  // whole override is erased once it holds no field. A value equal to the source with no override
  // stores nothing.
  if (SourceCell(column, row).*shown == value) {
    if (it == overrides_.end()) return;
    (it->second.*field).reset();
    if (it->second.Empty()) overrides_.erase(it);
    return;
  }
  // operator[] creates the override on the cell's first differing write.
  overrides_[{row, column}].*field = std::move(value);
}

static std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void FakeTable::SetCellText(int column, int row, const std::string& text) {
  Check(column, row);
  switch (kinds_[static_cast<std::size_t>(column)]) {
    case ColumnKind::Text: Write(column, row, &Override::Text, text, &Cell::Text); break;
    // Only "true" in any case checks the cell; any other text, "yes" for example, unchecks it.
    case ColumnKind::CheckBox: Write(column, row, &Override::Checked, Lower(text) == "true", &Cell::Checked); break;
    case ColumnKind::RunningNumber: break;
  }
}

void FakeTable::SetRowTexts(int row, int firstColumn, std::span<const std::string_view> texts) {
  // Texts fill consecutive columns from `firstColumn`; one past the last column throws after the
  // earlier ones are written.
  for (std::size_t i = 0; i < texts.size(); ++i)
    SetCellText(firstColumn + static_cast<int>(i), row, std::string(texts[i]));
}

std::string FakeTable::CellText(int column, int row) const {
  const Cell cell = At(column, row);
  switch (kinds_[static_cast<std::size_t>(column)]) {
    // "True" and "False" read back as checked and unchecked through SetCellText's lower-casing.
    case ColumnKind::CheckBox: return cell.Checked ? "True" : "False";
    // Row 0 shows "1".
    case ColumnKind::RunningNumber: return std::to_string(row + 1);
    case ColumnKind::Text: break;
  }
  return cell.Text;
}

void FakeTable::SetCellColor(int column, int row, TColor color) {
  Write(column, row, &Override::Color, color, &Cell::Color);
}

// Bold is only ever set; if the source already shows bold, nothing is stored.
void FakeTable::SetCellBold(int column, int row) { Write(column, row, &Override::Bold, true, &Cell::Bold); }

void FakeTable::SetCellChecked(int column, int row, bool checked) {
  Check(column, row);
  switch (kinds_[static_cast<std::size_t>(column)]) {
    // A Text column takes the check as the text "True" or "False".
    case ColumnKind::Text: SetCellText(column, row, checked ? "True" : "False"); break;
    case ColumnKind::CheckBox: Write(column, row, &Override::Checked, checked, &Cell::Checked); break;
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

// The row's overrides go; those below move up with their rows.
void FakeTable::DeleteRow(int row) {
  // The bounds check comes before Record, so a failed delete leaves no trace entry.
  if (row < 0 || row >= RowCount()) throw std::out_of_range("Row out of bounds (" + std::to_string(row) + ")");
  Record("DeleteRow " + std::to_string(row));
  std::map<Position, Override> kept;
  for (auto& [at, o] : overrides_) {
    if (at.first < row) kept.emplace(at, std::move(o));
    // Overrides on rows 1, 3 and 4, with row 3 deleted, end on rows 1 and 3.
    if (at.first > row) kept.emplace(Position{at.first - 1, at.second}, std::move(o));
  }
  overrides_ = std::move(kept);
  selected_.erase(selected_.begin() + row);
}

bool FakeTable::RowSelected(int row) const {
  // Rows out of range read as unselected rather than throwing, and SetRowSelected ignores them.
  return row >= 0 && row < RowCount() && selected_[static_cast<std::size_t>(row)];
}

void FakeTable::SetRowSelected(int row, bool selected) {
  if (row >= 0 && row < RowCount()) selected_[static_cast<std::size_t>(row)] = selected;
}

void FakeTable::EndUpdate() {
  // The outermost EndUpdate repaints even when nothing changed inside the bracket.
  if (updateCount_ > 0 && --updateCount_ == 0) ++repaints_;
}

void FakeTable::SetCurrentRow(int row) {
  Record("SetCurrentRow " + std::to_string(row));
  // The request is traced even when it is out of range; such a row leaves the current row as it
  // was.
  if (row >= 0 && row < RowCount()) currentRow_ = row;
}
