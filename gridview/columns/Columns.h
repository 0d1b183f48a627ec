#pragma once
#include <memory>
#include <vector>

#include "gridview/columns/Column.h"
#include "gridview/core/CellColumns.h"
#include "gridview/core/GridOptions.h"

// The grid as its column collection sees it.
class IColumnsOwner {
 public:
  virtual ~IColumnsOwner() = default;
  // Where the first column starts: the indicator's width.
  virtual int DataAreaLeft() const = 0;
  // The width auto-sized columns share.
  virtual int AvailableWidth() const = 0;
  // The grid is being set up: positions are taken as set, nothing is sized.
  virtual bool ReadingColumns() const = 0;
  // The font columns that follow the grid's take.
  virtual TFont ColumnsFont() const = 0;

  virtual void ColumnChanged(TCustomColumn& column, TColumnChange kind) = 0;
  // Columns came or went; the action codes of the cell storage.
  virtual void ColumnsChanged(int action, int a, int b) = 0;
  // Columns were added, removed or re-sized together.
  virtual void ColumnsRealigned() = 0;
  // Repaints the column's strip in one part; gpNone for the whole height.
  virtual void InvalidateColumnPart(const TCustomColumn& column, TGridPart part) = 0;
};

// The cell storage's codes for a column added at the end and for all
// columns deleted.
inline constexpr int caColumnAdded = 0;
inline constexpr int caAllColumnsDeleted = 2;

// A grid's columns: owned in creation order (their index), shown in display
// order (their position). Visible columns lie side by side from the
// indicator's right edge.
class TColumns : public ICellColumns {
 public:
  explicit TColumns(IColumnsOwner& owner) : owner_(owner) {}
  TColumns(const TColumns&) = delete;
  TColumns& operator=(const TColumns&) = delete;

  IColumnsOwner& Owner() const { return owner_; }

  int Count() const override { return static_cast<int>(columns_.size()); }
  // By creation index; outside the list raise std::out_of_range.
  TCustomColumn& Items(int index) const;
  // By display position; outside the list raise std::out_of_range.
  TCustomColumn& ByPosition(int position) const;
  // Where the column is shown; -1 for a column of another collection.
  int PlaceOf(const TCustomColumn& column) const;
  int VisibleCount() const;
  // The widths of the visible columns together, at most the largest int.
  int TotalWidth() const;

  // Takes the column. It is shown before the first column whose Position is
  // greater than its own, else last.
  TCustomColumn& Add(std::unique_ptr<TCustomColumn> column);
  // Moves the column shown at `from` to `to` (clamped to the columns) and
  // renumbers every Position; the moved column reports ccPosition.
  void Move(int from, int to);
  void Clear();
  // Lays the visible columns side by side and numbers them; with renumber,
  // every Position becomes the column's place. A left edge past the int
  // range stops at the largest int.
  void UpdateLefts(bool renumber);
  // Auto-sized visible columns share the width the others leave, in
  // proportion to their widths, each at least its MinWidth:
  // all of them (nullptr), or those after the column (with it when
  // includeSelf). Nothing while the grid is being set up.
  void AutoSize(const TCustomColumn* column, bool includeSelf);
  // Columns that follow the grid's font take it.
  void ParentFontChanged();

  TCellKind CellKind(int index) const override { return Items(index).CellKind(); }
  TColor Color(int index) const override { return Items(index).Color(); }

 private:
  friend class TCustomColumn;

  IColumnsOwner& owner_;
  std::vector<std::unique_ptr<TCustomColumn>> columns_;
  std::vector<TCustomColumn*> byPosition_;
};
