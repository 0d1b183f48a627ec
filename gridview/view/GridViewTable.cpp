#include "gridview/view/GridViewTable.h"

TGridViewTable::TGridViewTable(TGridView& grid) : grid_(grid) {
  grid_.SetOptions(grid_.Options() | goUseDefaultValues);
}

void TGridViewTable::SetCellBold(int column, int row) {
  TCell& cell = grid_.CellObject(column, row);
  cell.SetFontStyle(cell.FontStyle() | fsBold);
}

void TGridViewTable::SetCellChecked(int column, int row, bool checked) {
  grid_.CellObject(column, row).SetAsBoolean(checked);
}

void TGridViewTable::SetRowTexts(int row, int firstColumn, std::span<const std::string_view> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    grid_.SetCellText(firstColumn + static_cast<int>(i), row, std::string(texts[i]));
}
