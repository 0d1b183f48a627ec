/*
 * Tests the layer page handlers against a fake host. It covers adding and renaming a layer through
 * the table and the name editor, the limit of 255 layers per solid, the visibility cell, when the
 * move buttons are enabled, and deleting selected rows. Layers(count) refills the solid with count
 * identical visible layers and reloads the table, so row count is always the new-layer row.
 */
#include "main/pages/LayersPage.h"

#include "platform/core/VirtualKeys.h"
#include "tests/main/pages/PagesFixture.h"

namespace {

class LayersPageTest : public PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    MakeSolids({"Cube"});
  }
  void Layers(int count) {
    Solid(0).Foliak.assign(static_cast<std::size_t>(count), tFolia{1, "layer"});
    FoliaAdatokBetoltese(state, host);
  }
  FakeTable& Grid() { return Table("sg_Foliak"); }
};

TEST_F(LayersPageTest, TheLimitAllows255LayersPerSolid) {
  // With 254 layers, row 254 is the add row, and the proposed name numbers the next layer as 255.
  Layers(254);
  Grid().SetCurrentRow(254);
  LayerTableKeyDown(state, host, VK_RETURN);
  EXPECT_TRUE(state.FoliaFelvetel);
  EXPECT_EQ(host.Text("fe_FoliaNev"), "255. fólia");
  EXPECT_TRUE(host.Enabled("fe_FoliaNev"));
  EXPECT_EQ(host.Text("sb_Info.0"), "ADD NEW LAYER");
  LayerNameKeyDown(state, host, VK_RETURN);
  EXPECT_EQ(Solid(0).Foliak.size(), 255u);
  EXPECT_EQ(Solid(0).Foliak.back().Nev, "255. fólia");
  EXPECT_TRUE(host.Messages.empty());

  struct Refusal {
    void (*Start)(ProjectState&, Host&);
    const char* Text;
    const char* Caption;
  };
  // The Enter path and the double-click path warn with different texts and captions, in different
  // languages; each is checked.
  const Refusal refusals[] = {
      {[](ProjectState& s, Host& h) { LayerTableKeyDown(s, h, VK_RETURN); }, "You can Use a Maximum of 255 Layers per Solid!",
       "Maximum Number of Layers"},
      {LayerTableDblClick, "Alakzatonként maximum 255 db fólia használható!", "Maximális fóliaszám"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.Caption);
    host.Messages.clear();
    // The name editor is disabled before each try, so the check afterwards shows that the refusal
    // left it disabled.
    host.SetEnabled("fe_FoliaNev", false);
    // With 255 layers, row 255 is the add row.
    Grid().SetCurrentRow(255);
    refusal.Start(state, host);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, refusal.Text);
    EXPECT_EQ(host.Messages[0].Caption, refusal.Caption);
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
    EXPECT_FALSE(state.FoliaFelvetel);
    EXPECT_FALSE(host.Enabled("fe_FoliaNev"));
    EXPECT_EQ(Solid(0).Foliak.size(), 255u);
  }
}

TEST_F(LayersPageTest, TheFirstLayerIsProposedAsOneAndADoubleClickRenamesInHungarian) {
  // With no layers, row 0 is the add row and numbering starts at 1.
  Grid().SetCurrentRow(0);
  LayerTableDblClick(state, host);
  EXPECT_EQ(host.Text("fe_FoliaNev"), "1. fólia");
  EXPECT_EQ(host.Text("sb_Info.0"), "ÚJ FÓLIA FELVÉTELE");
  LayerNameKeyDown(state, host, VK_ESCAPE);
  EXPECT_FALSE(state.FoliaFelvetel);

  Layers(2);
  Solid(0).Foliak[1].Nev = "top";
  Grid().SetCurrentRow(1);
  LayerTableDblClick(state, host);
  EXPECT_TRUE(state.FoliaSzerkesztes);
  // SzerkFolia is 1-based, so row 1 edits layer 2.
  EXPECT_EQ(state.SzerkFolia, 2);
  EXPECT_EQ(host.Text("fe_FoliaNev"), "top");
  EXPECT_EQ(host.Text("sb_Info.0"), "FÓLIA MÓDOSÍTÁSA");
  host.SetText("fe_FoliaNev", "roof");
  LayerNameKeyDown(state, host, VK_RETURN);
  EXPECT_EQ(Solid(0).Foliak[1].Nev, "roof");
  EXPECT_FALSE(state.FoliaSzerkesztes);
}

TEST_F(LayersPageTest, OnlyTheVisibleCellOfALayerRowEditsAndItSwitchesTheLayer) {
  Layers(2);
  // Arguments are column then row. Only column 1 of an existing layer row is editable; column 0,
  // column 2 and the add row are not.
  EXPECT_TRUE(LayerTableBeforeEdit(state, 1, 1));
  EXPECT_FALSE(LayerTableBeforeEdit(state, 0, 1));
  EXPECT_FALSE(LayerTableBeforeEdit(state, 2, 1));
  EXPECT_FALSE(LayerTableBeforeEdit(state, 1, 2));  // the new-row line

  // Unchecking the visible cell of row 1 clears that layer's Lathato, marks the project modified
  // and redraws once.
  Grid().SetCellChecked(1, 1, false);
  LayerTableChange(state, host, 1, 1);
  EXPECT_EQ(Solid(0).Foliak[1].Lathato, 0);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
  // A write showing the flag as it is marks nothing.
  state.Modositott = false;
  LayerTableChange(state, host, 1, 1);
  LayerTableChange(state, host, 2, 0);
  EXPECT_FALSE(state.Modositott);
}

TEST_F(LayersPageTest, TheMoveButtonsNeedTwoLayersAndStopAtTheEnds) {
  struct Case {
    int Layers;
    std::vector<int> Selected;
    int Row;
    bool Up, Down;
  };
  // Up is off when the selection includes row 0, and Down is off when it includes the last layer.
  // With one layer, or with only the add row current, both stay off.
  const Case cases[] = {
      {1, {0}, 0, false, false}, {3, {1}, 1, true, true},  {3, {0, 1}, 1, false, true},
      {3, {2}, 2, true, false},  {3, {}, 3, false, false}, {3, {1, 2}, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Row);
    Layers(c.Layers);
    for (int row : c.Selected) Grid().SetRowSelected(row, true);
    LayerTableSelectCell(state, host, c.Row, false);
    EXPECT_EQ(host.Enabled("tb_FoliaFel"), c.Up);
    EXPECT_EQ(host.Enabled("tb_FoliaLe"), c.Down);
  }
}

TEST_F(LayersPageTest, DelAsksOnceForSeveralSelectedLayersAndNeverOnTheNewRow) {
  Layers(3);
  // Del on the add row asks nothing, but the key still redraws the view.
  Grid().SetCurrentRow(3);
  LayerTableKeyDown(state, host, VK_DELETE);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(host.CountCalls("Repaint"), 1);  // every key redraws

  Grid().SetCurrentRow(0);
  // With rows 0 and 2 selected, one confirmation covers both, and one layer remains.
  Grid().SetRowSelected(0, true);
  Grid().SetRowSelected(2, true);
  LayerTableKeyDown(state, host, VK_DELETE);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Caption, "Delete Selected Layers");
  EXPECT_EQ(Solid(0).Foliak.size(), 1u);
}

}  // namespace
