/*
 * Adapts a TGridView to the model's ITable interface. Most calls pass straight to the grid. A row
 * source is wrapped so that each row the model fills as TableCell values reaches the grid as
 * TSourceCell values.
 */
#include "gridview/view/GridViewTable.h"

#include <vector>

TGridViewTable::TGridViewTable(TGridView& grid) : grid_(grid) {
  grid_.SetOptions(grid_.Options() | goUseDefaultValues);
}

void TGridViewTable::SetCellBold(int column, int row) {
  grid_.SetCellFontStyle(column, row, grid_.CellFontStyle(column, row) | fsBold);
}

// The model's cells become the grid's, their texts handed over without a copy.
void TGridViewTable::SetRowSource(int rows, RowSource source) {
  // The lambda keeps one TableCell vector and reuses it for every row, so it must be mutable.
  grid_.SetRowSource(rows, [source = std::move(source), cells = std::vector<TableCell>()](
                               int row, std::span<TSourceCell> shown) mutable {
    // Resetting every cell to TableCell{} keeps the previous row's values out of cells the source
    // leaves alone.
    cells.assign(shown.size(), TableCell{});
    source(row, cells);
    for (std::size_t c = 0; c < shown.size(); ++c) {
      // The swap hands the text over without copying it. The old text goes into cells and is reset
      // on the next call.
      shown[c].Text.swap(cells[c].Text);
      shown[c].Color = cells[c].Color;
      shown[c].FontStyle = cells[c].Bold ? fsBold : 0;
      shown[c].Boolean = cells[c].Checked;
    }
  });
}

void TGridViewTable::SetRowTexts(int row, int firstColumn, std::span<const std::string_view> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    grid_.SetCellText(firstColumn + static_cast<int>(i), row, std::string(texts[i]));
}

void TGridViewTable::SetCurrentRow(int row) {
  grid_.SetCurrentRow(row);
  // The grid scrolls only when it actually took the row as current.
  if (grid_.CurrentRow() == row) grid_.ScrollIntoView(row);
}
