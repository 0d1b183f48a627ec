#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "gridview/core/Cell.h"
#include "gridview/core/CellColumns.h"
#include "gridview/core/CellGrid.h"
#include "gridview/core/SortKeys.h"

// All cells of one report grid, column by column, kept in step with the
// grid's columns and rows; it tells the grid which cell changed and sorts
// the rows by one column. Row and column indexes outside the storage raise
// std::out_of_range.
class TCells {
 public:
  static constexpr int kMaxColumns = 1025;

  using ChangeEvent = std::function<void(TCells& sender, int col, int row)>;
  // A whole number from 0 to range - 1, uniformly; picks sort pivots.
  using RandomSource = std::function<int(int range)>;

  TCells(ICellGrid& grid, const ICellColumns& columns);
  virtual ~TCells() = default;
  TCells(const TCells&) = delete;
  TCells& operator=(const TCells&) = delete;

  ICellGrid& Grid() const { return grid_; }
  int ColCount() const { return static_cast<int>(lists_.size()); }
  int RowCount() const { return rowCount_; }
  // True from the end of a sort until the cells or their order change.
  bool Sorted() const { return sorted_; }
  int SortCol() const { return sortCol_; }
  bool Descending() const { return descending_; }

  // The grid's column collection changed. Action, taken modulo 128:
  // 0 added at the end, 1 deleted (a), 2 all deleted, 3 inserted (a),
  // 4 moved (a to b); other codes do nothing.
  void ColumnsChanged(int action, int a, int b);

  // A column of cells for the collection's last column. A column beyond
  // kMaxColumns raises std::length_error.
  void AddColumn();
  void AddRows(int count);
  void InsertRow(int row);
  void DeleteRow(int row);
  // Every cell freed; the columns stay, the row count becomes 0.
  void Clear();
  void InsertColumn(int index);
  // The last column going takes the rows with it.
  void DeleteColumn(int index);
  void DeleteAllColumns();
  void MoveColumn(int from, int to);
  void MoveRow(int from, int to);
  void ExchangeRows(int a, int b);

  // The cell, with its Col and Row set to where it was fetched.
  TCell& GetCell(int col, int row);

  // Told by a cell that it changed: fires OnChange, then clears Sorted.
  virtual void Changed(int col, int row);

  // Orders the rows by the keys of one column (see TSortType). Sorting the
  // column of the last sort again in the other direction, while Sorted
  // holds, reverses the rows. A key that does not convert raises
  // ConvertError and leaves the rows as far as the sort got, Sorted as it was.
  void Sort(int col, TSortType type, bool descending);

  // The generator sorts take their pivots from; an empty one restores the
  // library's shared generator.
  void SetRandomSource(RandomSource source);

  ChangeEvent OnChange;

 private:
  // Which operation makes a cell: the kind-to-class table has exceptions
  // for inserted rows and inserted columns.
  enum class Origin { Appended, InsertedRow, InsertedColumn };
  std::unique_ptr<TCell> NewCell(int sourceColumn, Origin origin);
  void CheckColumnIndex(int index, int count) const;
  void CheckRowIndex(int row, int count) const;
  void CheckRoomForColumn() const;

  // The order of a sort: the column, its key type, and +1 or -1 as the
  // pair of tests (at most / at least) is taken as it is or swapped.
  struct SortOrder {
    int col;
    TSortType type;
    int sign;
  };
  void Quicksort(const SortOrder& order, int lo, int hi);
  int Partition(const SortOrder& order, int lo, int hi);
  void ReverseRows();

  ICellGrid& grid_;
  const ICellColumns& columns_;
  std::vector<std::vector<std::unique_ptr<TCell>>> lists_;
  int rowCount_ = 0;
  bool sorted_ = false;
  int sortCol_ = 0;
  bool descending_ = false;
  RandomSource random_;
};
