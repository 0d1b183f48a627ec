// The main window's five data tables on real grids, filled by the model's
// fillers through row sources, show cell for cell what the same grids show
// when every cell is written, as the fillers did before: texts, colours,
// bold cells and check boxes; and the grids keep no cell objects.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "fixtures/FakeHost.h"
#include "fixtures/gridview/DataTableGrid.h"
#include "gridview/view/GridViewTable.h"
#include "model/tables/TableFilling.h"
#include "platform/core/NumberText.h"
#include "tests/support/TableGoldens.h"

namespace {

using namespace table_goldens;

class GridHost : public FakeHost {
 public:
  ITable& Table(std::string_view control) override {
    const auto found = tables.find(control);
    return found != tables.end() ? *found->second : FakeHost::Table(control);
  }
  std::map<std::string, std::unique_ptr<TGridViewTable>, std::less<>> tables;
};

std::vector<std::string> CellsOf(const TGridView& grid) {
  return Cells(grid.RowCount(), grid.Columns().Count(), [&](int c, int r) {
    TableCell cell;
    cell.Text = grid.GetCellText(c, r);
    cell.Color = grid.GetCellColor(c, r);
    cell.Bold = (grid.CellFontStyle(c, r) & fsBold) != 0;
    if (grid.Columns().Items(c).CellKind() == TCellKind::Boolean) cell.Checked = grid.CellBoolean(c, r);
    return cell;
  });
}

TEST(DataTablesGolden, SourcesShowWhatTheCellByCellFillWrote) {
  const char separator = DecimalSeparator();
  SetDecimalSeparator(separator == ',' ? '.' : ',');
  ProjectState state = Project();
  GridHost host;
  std::map<std::string, std::unique_ptr<TGridView>> filled, eager;
  for (const TableLayout* layout : DataTables) {
    const std::string name(layout->Control);
    for (auto* grids : {&filled, &eager}) {
      auto& grid = (*grids)[name] = std::make_unique<TGridView>();
      SetUpAsDataTable(*grid, *layout);
      grid->resize(600, 300);
    }
    host.tables[name] = std::make_unique<TGridViewTable>(*filled[name]);
  }
  LoadCurrentSolidViews(state, host);
  ASSERT_TRUE(host.Messages.empty());
  for (const TableLayout* layout : DataTables) {
    const std::string name(layout->Control);
    TGridViewTable eagerTable(*eager[name]);
    FillEagerly(state, *layout, eagerTable);
    const TGridView& grid = *filled[name];
    EXPECT_TRUE(grid.HasRowSource()) << name;
    EXPECT_EQ(grid.OverrideCount(), 0) << name;
    EXPECT_EQ(CellsOf(grid), CellsOf(*eager[name])) << name;
  }
  SetDecimalSeparator(separator);
}

}  // namespace
