#include <QMenu>

#include <memory>

#include "gridview/columns/CheckBoxColumn.h"
#include "gridview/view/GridView.h"
#include "gridview/columns/IncrementColumn.h"
#include "gridview/columns/TextualColumn.h"
#include "gridview/grid/ColumnFit.h"
#include "main/window/MainWindowParts.h"
#include "model/tables/TableLayouts.h"
#include "platform/AlignLayout.h"

namespace {

// The light grey of the data tables.
constexpr TColor kTableColor = 0xF5F5F5;

std::unique_ptr<TCustomColumn> ColumnOf(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::RunningNumber: return std::make_unique<TIncrementColumn>();
    case ColumnKind::CheckBox: {
      auto column = std::make_unique<TCheckBoxColumn>();
      column->SetOptions(column->Options() | coEditing);
      column->SetAlignment(taCenter);
      return column;
    }
    case ColumnKind::Text: break;
  }
  return std::make_unique<TTextualColumn>();
}

}  // namespace

TGridView* BuildDataTable(QWidget& parent, const TableLayout& layout, std::initializer_list<int> widths) {
  auto* grid = new TGridView(&parent);
  grid->setObjectName(QString::fromUtf8(layout.Control.data(), static_cast<int>(layout.Control.size())));
  // Whole rows are chosen, several at a time; a sorted table would make
  // Delete and Modify act on the wrong records, so no column sorts.
  grid->SetOptions(goHeader | goGrid | goDissableColumnMoving | goSelectFullRow | goMultiSelect);
  grid->SetAppearanceOptions(aoHintMarks | aoAlphaBlendedSelection);
  grid->SetColor(kTableColor);
  // Selected rows are a light blend of the highlight: dark text stays
  // readable on it where the highlight's white text would not.
  grid->SetHighlightedTextColor(clWindowText);
  const int* width = widths.begin();
  QStringList typical;
  for (const ColumnLayout& row : layout.Columns) {
    std::unique_ptr<TCustomColumn> column = ColumnOf(row.Kind);
    column->SetOptions(column->Options() & ~coCanSort);
    column->SetColor(kTableColor);
    column->Header().SetCaption(QString::fromUtf8(row.Header.data(), static_cast<int>(row.Header.size())));
    if (width != widths.end()) column->SetWidth(*width++);
    grid->Columns().Add(std::move(column));
    typical << QString::fromUtf8(row.Typical.data(), static_cast<int>(row.Typical.size()));
  }
  FitColumns(*grid, typical);
  SetAlign(grid, alClient);
  return grid;
}
