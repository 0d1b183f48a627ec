/*
 * Keeps a grid's columns in two lists: columns_ owns them in creation order, and byPosition_
 * points to the same columns in display order. Add, Move and Clear keep both lists in step. Add
 * and Move then lay the visible columns out from the data area's left edge; Add also auto-sizes
 * them. Each of the three tells the owner. Edges and width sums are kept in 64 bits and stop at
 * INT_MAX.
 */
#include "gridview/columns/Columns.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/core/Rounding.h"

namespace {

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) throw std::out_of_range("Column index out of bounds (" + std::to_string(index) + ")");
}

// Columns laid side by side may reach past the int range (any width is
// accepted); their edges and sums stop at the largest int instead.
int Saturated(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, INT_MAX)); }

}  // namespace

TCustomColumn& TColumns::Items(int index) const {
  CheckIndex(index, Count());
  return *columns_[static_cast<std::size_t>(index)];
}

TCustomColumn& TColumns::ByPosition(int position) const {
  CheckIndex(position, Count());
  return *byPosition_[static_cast<std::size_t>(position)];
}

int TColumns::PlaceOf(const TCustomColumn& column) const {
  const auto at = std::find(byPosition_.begin(), byPosition_.end(), &column);
  return at == byPosition_.end() ? -1 : static_cast<int>(at - byPosition_.begin());
}

int TColumns::VisibleCount() const {
  return static_cast<int>(std::count_if(byPosition_.begin(), byPosition_.end(), [](auto* c) { return c->Visible(); }));
}

int TColumns::TotalWidth() const {
  std::int64_t total = 0;
  for (const TCustomColumn* column : byPosition_) {
    if (column->Visible()) total += column->Width();
  }
  return Saturated(total);
}

TCustomColumn& TColumns::Add(std::unique_ptr<TCustomColumn> column) {
  TCustomColumn& added = *column;
  added.collection_ = this;
  // The count before the push, so indexes run from 0 to Count-1 in creation order.
  added.index_ = Count();
  if (added.ParentFont()) added.font_ = owner_.ColumnsFont();
  columns_.push_back(std::move(column));
  // A new column still at position -1 goes before the first column at 0 or more. Equal positions
  // keep the order of adding: after positions 0, 2, 2, a new 2 goes last.
  const auto before = std::find_if(byPosition_.begin(), byPosition_.end(),
                                   [&](const TCustomColumn* c) { return c->Position() > added.Position(); });
  byPosition_.insert(before, &added);
  UpdateLefts(false);
  // All auto-size columns share the space again with the new one counted; this does nothing while
  // the grid reads its columns.
  AutoSize(nullptr, false);
  owner_.ColumnsChanged(caColumnAdded, added.Index(), 0);
  owner_.ColumnsRealigned();
  return added;
}

void TColumns::Move(int from, int to) {
  CheckIndex(from, Count());
  to = std::clamp(to, 0, Count() - 1);
  if (from == to) return;
  TCustomColumn* moved = byPosition_[static_cast<std::size_t>(from)];
  byPosition_.erase(byPosition_.begin() + from);
  byPosition_.insert(byPosition_.begin() + to, moved);
  UpdateLefts(true);
  moved->Change(ccPosition);
}

void TColumns::Clear() {
  // The display list is emptied first, because its pointers lead into the columns that columns_
  // destroys.
  byPosition_.clear();
  columns_.clear();
  owner_.ColumnsChanged(caAllColumnsDeleted, 0, 0);
  owner_.ColumnsRealigned();
}

void TColumns::UpdateLefts(bool renumber) {
  // Hidden columns keep their old left edge and only lose their visible index.
  std::int64_t x = owner_.DataAreaLeft();
  int visibleIndex = 0;
  for (int place = 0; place < Count(); ++place) {
    TCustomColumn& column = *byPosition_[static_cast<std::size_t>(place)];
    if (column.Visible()) {
      column.columnLeft_ = Saturated(x);
      column.visibleIndex_ = visibleIndex++;
      x += column.Width();
    } else {
      column.visibleIndex_ = -1;
    }
    // Hidden columns are renumbered too, so Position is the place in the full display order.
    if (renumber) column.position_ = place;
  }
}

void TColumns::AutoSize(const TCustomColumn* column, bool includeSelf) {
  if (owner_.ReadingColumns()) return;
  int start = 0;
  std::int64_t fixed = 0;
  if (column) {
    // Sharing starts after the column, or at it with includeSelf. fixed is the width from the data
    // area's left edge to where the sharing starts.
    start = PlaceOf(*column) + (includeSelf ? 0 : 1);
    fixed = std::int64_t{column->ColumnLeft()} + (!includeSelf && column->Visible() ? column->Width() : 0) -
            owner_.DataAreaLeft();
  }
  // With 300 available, a fixed column of 60, and auto columns of 50 and 100, the shared 240
  // splits 240*50/150 = 80 and 240*100/150 = 160.
  const std::int64_t available = owner_.AvailableWidth() - fixed;
  std::int64_t autoSum = 0;
  std::int64_t fixedSum = 0;
  for (int place = start; place < Count(); ++place) {
    const TCustomColumn& c = *byPosition_[static_cast<std::size_t>(place)];
    if (!c.Visible()) continue;
    ((c.Options() & coAutoSize) ? autoSum : fixedSum) += c.Width();
  }
  // No visible auto-size column means nothing to share, and no division by an autoSum of 0.
  if (autoSum == 0) return;
  bool resized = false;
  for (int place = start; place < Count(); ++place) {
    TCustomColumn& c = *byPosition_[static_cast<std::size_t>(place)];
    if (!c.Visible() || !(c.Options() & coAutoSize)) continue;
    const double share = static_cast<double>(available - fixedSum) * c.Width() / static_cast<double>(autoSum);
    // Raising a share to MinWidth can make the shares together wider than the space they split.
    const int width = Saturated(std::max<std::int64_t>(RoundHalfEven(share), c.MinWidth()));
    // width_ is written directly, so no column reports ccWidth; one realignment is reported at the
    // end.
    resized |= width != c.width_;
    c.width_ = width;
  }
  if (!resized) return;
  // The columns right of the first re-sized one all moved.
  UpdateLefts(false);
  owner_.ColumnsRealigned();
}

void TColumns::ParentFontChanged() {
  for (const auto& column : columns_) {
    // font_ is written directly, and no column reports a change to the grid.
    if (column->ParentFont()) column->font_ = owner_.ColumnsFont();
  }
}
