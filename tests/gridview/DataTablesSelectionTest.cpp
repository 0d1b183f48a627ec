// The main window's five data tables as a new user meets them under the
// virtual X server: built from their layouts, filled from a project by the
// model's fillers through the grid's table adapter, then clicked, Ctrl- and
// Shift-clicked; the screen shows the rows selected.
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "fixtures/gridview/DataTableGrid.h"
#include "gridview/core/ColorMixing.h"
#include "gridview/view/GridViewTable.h"
#include "model/tables/TableFilling.h"
#include "tests/gridview/GridMouseInput.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace grid_input;

// The model's host whose data tables are real grids.
class GridHost : public FakeHost {
 public:
  ITable& Table(std::string_view control) override {
    const auto found = grids.find(control);
    return found != grids.end() ? *found->second : FakeHost::Table(control);
  }
  std::map<std::string, std::unique_ptr<TGridViewTable>, std::less<>> grids;
};

// The unit cube with its twelve edges on layers, four layers and four named
// constants.
ProjectState CubeProject() {
  using namespace editing_test;
  ProjectState state = fixtures::With(fixtures::Cube());
  tAlakzat& cube = state.Alakzatok[0];
  const int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  for (int e = 0; e < 12; ++e) cube.Elek.push_back(Edge(edges[e][0], edges[e][1], static_cast<std::uint8_t>(e % 4)));
  cube.Foliak = {{1, "Base"}, {0, "Top"}, {1, "Sides"}, {1, "Marks"}};
  state.KonstansBetuk = {'A', 'B', 'C', 'D'};
  state.KonstansErtekek = {1.5f, -2.0f, 0.25f, 4.0f};
  return state;
}

class DataTablesSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int place = 0;
    for (const TableLayout* layout : DataTables) {
      auto& grid = grids[std::string(layout->Control)];
      grid = std::make_unique<TGridView>(&window);
      grid->setObjectName(QString::fromUtf8(layout->Control.data(), static_cast<int>(layout->Control.size())));
      SetUpAsDataTable(*grid, *layout);
      grid->setGeometry((place % 2) * 500, (place / 2) * 170, 490, 160);
      host.grids[std::string(layout->Control)] = std::make_unique<TGridViewTable>(*grid);
      ++place;
    }
    state = CubeProject();
    KonstansAdatokBetoltese(state, host);
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    FoliaAdatokBetoltese(state, host);
    window.resize(1000, 520);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  TGridView& Grid(const TableLayout& layout) { return *grids.at(std::string(layout.Control)); }
  TColor ShownAt(const TGridView& grid, int row) { return ScreenPixel(grid, Inside(grid, 0, row)); }

  QWidget window;
  std::map<std::string, std::unique_ptr<TGridView>> grids;
  GridHost host;
  ProjectState state;
};

// A click on row 1, Ctrl on row 3 and Shift on row 4 select rows 3 and 4
// where several rows can be selected, row 4 alone in the constant table.
TEST_F(DataTablesSelectionTest, ClickCtrlClickAndShiftClickInEveryTable) {
  const TColor focused = MixColors(kTableColor, clHighlight, 0.25);
  for (const TableLayout* layout : DataTables) {
    TGridView& grid = Grid(*layout);
    ASSERT_GE(grid.RowCount(), 5) << layout->Control;
    Click(grid, Inside(grid, 0, 1));
    Click(grid, Inside(grid, 0, 3), Qt::LeftButton, Qt::ControlModifier);
    Click(grid, Inside(grid, 0, 4), Qt::LeftButton, Qt::ShiftModifier);
    const bool multi = (grid.Options() & goMultiSelect) != 0;
    EXPECT_EQ(SelectedRows(grid), multi ? "3 4" : "4") << layout->Control;
    EXPECT_EQ(grid.CurrentRow(), 4) << layout->Control;
    ASSERT_TRUE(grid.Focused()) << layout->Control;
    QTRY_COMPARE(ShownAt(grid, 4), focused);
    EXPECT_EQ(ShownAt(grid, 3), multi ? focused : kTableColor) << layout->Control;
    EXPECT_EQ(ShownAt(grid, 1), kTableColor) << layout->Control;
    EXPECT_EQ(ShownAt(grid, 2), kTableColor) << layout->Control;
  }
  // The tables left behind show their selection in the button face.
  const TGridView& vertices = Grid(VerticesTable);
  QTRY_COMPARE(ShownAt(vertices, 3), clBtnFace);
  EXPECT_EQ(ShownAt(vertices, 4), clBtnFace);
  EXPECT_EQ(ShownAt(vertices, 1), kTableColor);
}

}  // namespace
