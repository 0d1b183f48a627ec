/*
 * Lays the written parts of overridden cells over a row's source cells, and shifts the override
 * keys up when a row is deleted.
 */
#include "gridview/core/CellOverrides.h"

void TCellOverrides::Apply(int row, std::span<TSourceCell> cells) const {
  // Keys sort by row and then column, so this lower_bound finds the row's first entry and the loop
  // stops at the next row.
  for (auto it = cells_.lower_bound({row, 0}); it != cells_.end() && it->first.first == row; ++it) {
    const int col = it->first.second;
    // Entries for columns the span does not have are skipped.
    if (col < 0 || col >= static_cast<int>(cells.size())) continue;
    TSourceCell& cell = cells[static_cast<std::size_t>(col)];
    const Cell& written = it->second;
    if (written.Text) cell.Text = *written.Text;
    if (written.Color) cell.Color = *written.Color;
    if (written.FontStyle) cell.FontStyle = *written.FontStyle;
    if (written.Boolean) cell.Boolean = *written.Boolean;
  }
}

void TCellOverrides::DeleteRow(int row) {
  cells_.erase(cells_.lower_bound({row, 0}), cells_.lower_bound({row + 1, 0}));
  // Rekeyed in row order, each node lands before any key still to move.
  for (auto it = cells_.lower_bound({row + 1, 0}); it != cells_.end();) {
    // The iterator is advanced before extract so it stays valid; extract lets the key change
    // without copying the Cell.
    auto node = cells_.extract(it++);
    --node.key().first;
    cells_.insert(std::move(node));
  }
}
