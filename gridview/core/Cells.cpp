/*
 * Keeps one vector of owned cells per column, each of them rowCount_ long. Column and row
 * operations check indexes first, then apply the same edit to every column. ColumnsChanged maps
 * the collection's notification codes onto these operations. NewCell picks a cell class from the
 * column's kind and from the operation that makes the cell. GetCell stamps a cell's position as it
 * hands it out, and cells report writes through Changed.
 */
#include "gridview/core/Cells.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "gridview/core/CellClasses.h"

TCells::TCells(ICellGrid& grid, const ICellColumns& columns) : grid_(grid), columns_(columns) {}

void TCells::ColumnsChanged(int action, int a, int b) {
  // Only the remainder mod 128 selects the operation, so 129 acts as 1, while codes 5 to 127 and
  // negative codes do nothing.
  switch (action % 128) {
    case 0: AddColumn(); break;
    case 1: DeleteColumn(a); break;
    case 2: DeleteAllColumns(); break;
    case 3: InsertColumn(a); break;
    case 4: MoveColumn(a, b); break;
    default: break;
  }
}

std::unique_ptr<TCell> TCells::NewCell(int sourceColumn, Origin origin) {
  // Kind and colour come from the collection at sourceColumn, so for AddColumn the collection must
  // already hold the new column.
  CheckColumnIndex(sourceColumn, columns_.Count());
  std::unique_ptr<TCell> cell;
  switch (columns_.CellKind(sourceColumn)) {
    case TCellKind::Increment:
      // Increment columns get running-number cells only through Appended; inserted rows and
      // columns get plain integer cells.
      if (origin == Origin::Appended) cell = std::make_unique<TIncrementCell>(*this);
      else cell = std::make_unique<TIntegerCell>(*this);
      break;
    case TCellKind::Boolean: cell = std::make_unique<TBooleanCell>(*this); break;
    case TCellKind::DateTime: cell = std::make_unique<TDateTimeCell>(*this); break;
    case TCellKind::Float: cell = std::make_unique<TFloatCell>(*this); break;
    case TCellKind::Integer: cell = std::make_unique<TIntegerCell>(*this); break;
    case TCellKind::Virtual:
      // Virtual columns get a text cell in inserted rows and a virtual cell otherwise.
      if (origin == Origin::InsertedRow) cell = std::make_unique<TStringCell>(*this);
      else cell = std::make_unique<TVirtualCell>(*this);
      break;
    // Graphic, Text and any unnamed code end up here.
    default: cell = std::make_unique<TStringCell>(*this); break;
  }
  cell->SetColor(columns_.Color(sourceColumn));  // still locked: no notification
  // Unlocked only after setup, so writes from here on notify.
  cell->locked_ = false;
  return cell;
}

void TCells::CheckColumnIndex(int index, int count) const {
  if (index < 0 || index >= count) throw std::out_of_range("Column index out of bounds (" + std::to_string(index) + ")");
}

void TCells::CheckRowIndex(int row, int count) const {
  if (row < 0 || row >= count) throw std::out_of_range("Row index out of bounds (" + std::to_string(row) + ")");
}

void TCells::CheckRoomForColumn() const {
  // With 1025 columns present, a further add or insert throws.
  if (ColCount() >= kMaxColumns) throw std::length_error("A grid holds at most 1025 columns");
}

void TCells::AddColumn() {
  CheckRoomForColumn();
  std::vector<std::unique_ptr<TCell>> list;
  list.reserve(rowCount_);
  // Count() - 1 is the collection's last column; the new storage column gets one cell per existing
  // row.
  for (int r = 0; r < rowCount_; ++r) list.push_back(NewCell(columns_.Count() - 1, Origin::Appended));
  lists_.push_back(std::move(list));
}

void TCells::AddRows(int count) {
  for (int n = 0; n < count; ++n) {
    // Each pass adds one full row across all columns; with no columns the loop body is empty, yet
    // rowCount_ still grows.
    for (int c = 0; c < ColCount(); ++c) lists_[c].push_back(NewCell(c, Origin::Appended));
    ++rowCount_;
  }
  sorted_ = false;
}

void TCells::InsertRow(int row) {
  // row may equal rowCount_, which inserts after the last row.
  CheckRowIndex(row, rowCount_ + 1);
  // The storage index c is used as the collection index, so both must be in the same order.
  for (int c = 0; c < ColCount(); ++c) lists_[c].insert(lists_[c].begin() + row, NewCell(c, Origin::InsertedRow));
  ++rowCount_;
  sorted_ = false;
}

void TCells::DeleteRow(int row) {
  CheckRowIndex(row, rowCount_);
  for (auto& list : lists_) list.erase(list.begin() + row);
  --rowCount_;
}

void TCells::Clear() {
  // The columns keep their vectors, now empty, so AddRows can fill them again.
  for (auto& list : lists_) list.clear();
  rowCount_ = 0;
  sorted_ = false;
}

void TCells::InsertColumn(int index) {
  CheckRoomForColumn();
  // index may equal ColCount(), which appends; the collection's column at index supplies the kind.
  CheckColumnIndex(index, ColCount() + 1);
  std::vector<std::unique_ptr<TCell>> list;
  list.reserve(rowCount_);
  for (int r = 0; r < rowCount_; ++r) list.push_back(NewCell(index, Origin::InsertedColumn));
  lists_.insert(lists_.begin() + index, std::move(list));
  sorted_ = false;
}

void TCells::DeleteColumn(int index) {
  CheckColumnIndex(index, ColCount());
  lists_.erase(lists_.begin() + index);
  // With no column left there is nowhere to keep rows, so the count drops to 0.
  if (lists_.empty()) rowCount_ = 0;
}

void TCells::DeleteAllColumns() {
  // Deletes the front column ColCount() times; the last deletion resets the row count.
  for (int n = ColCount(); n > 0; --n) DeleteColumn(0);
}

void TCells::MoveColumn(int from, int to) {
  CheckColumnIndex(from, ColCount());
  CheckColumnIndex(to, ColCount());
  // The column is moved out before erase so its cells survive; to counts positions in the
  // shortened list.
  auto list = std::move(lists_[from]);
  lists_.erase(lists_.begin() + from);
  lists_.insert(lists_.begin() + to, std::move(list));
}

void TCells::MoveRow(int from, int to) {
  CheckRowIndex(from, rowCount_);
  CheckRowIndex(to, rowCount_);
  for (auto& list : lists_) {
    // Same move-out-then-erase order, done in each column, so a whole row travels together.
    auto cell = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(cell));
  }
  sorted_ = false;
}

void TCells::ExchangeRows(int a, int b) {
  CheckRowIndex(a, rowCount_);
  CheckRowIndex(b, rowCount_);
  for (auto& list : lists_) std::swap(list[a], list[b]);
}

TCell& TCells::GetCell(int col, int row) {
  CheckColumnIndex(col, ColCount());
  CheckRowIndex(row, rowCount_);
  TCell& cell = *lists_[col][row];
  cell.col_ = col;
  // The position is written only here, so after rows or columns move, a cell reports where it was
  // last fetched.
  cell.row_ = row;
  return cell;
}

void TCells::Changed(int col, int row) {
  if (OnChange) OnChange(*this, col, row);
  // The flag is cleared after the handler, so OnChange still sees Sorted as it was.
  sorted_ = false;
}
