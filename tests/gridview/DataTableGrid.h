#pragma once
#include <memory>

#include "gridview/columns/CheckBoxColumn.h"
#include "gridview/columns/IncrementColumn.h"
#include "gridview/columns/TextualColumn.h"
#include "gridview/view/GridView.h"
#include "model/tables/TableLayouts.h"

// The light grey of the data tables.
inline constexpr TColor kTableColor = 0xF5F5F5;

// A grid set up as the main window sets up its data tables: whole rows
// selected, several at a time, an alpha-blended selection, grid lines,
// columns that do not sort, the check box column editable and centred.
inline void SetUpAsDataTable(TGridView& grid, const TableLayout& layout) {
  grid.SetOptions(goHeader | goGrid | goDissableColumnMoving | goSelectFullRow | goMultiSelect);
  grid.SetAppearanceOptions(aoHintMarks | aoAlphaBlendedSelection);
  grid.SetColor(kTableColor);
  for (const ColumnLayout& layoutColumn : layout.Columns) {
    std::unique_ptr<TCustomColumn> column;
    switch (layoutColumn.Kind) {
      case ColumnKind::Text: column = std::make_unique<TTextualColumn>(); break;
      case ColumnKind::RunningNumber: column = std::make_unique<TIncrementColumn>(); break;
      case ColumnKind::CheckBox:
        column = std::make_unique<TCheckBoxColumn>();
        column->SetOptions(column->Options() | coEditing);
        column->SetAlignment(taCenter);
        break;
    }
    column->SetOptions(column->Options() & ~coCanSort);
    column->SetColor(kTableColor);
    column->Header().SetCaption(QString::fromUtf8(layoutColumn.Header.data(),
                                                  static_cast<int>(layoutColumn.Header.size())));
    grid.Columns().Add(std::move(column));
  }
}
