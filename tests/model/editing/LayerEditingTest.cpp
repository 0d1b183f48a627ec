/*
 * Checks the layer editors: deleting, adding, renaming and cancelling layers of the current solid.
 * A deletion moves the elements of the deleted layer to layer 0 and numbers each higher layer one
 * lower. The renumbering shows in the solid, in each element's layer cell and in the default layer
 * AlapFolia, while other solids in the project keep their layers. The fixture puts one element of
 * each kind on each layer, so Layers() and LayerCells() show every renumbering.
 */
#include "model/editing/LayerEditing.h"

#include "model/tables/TableFilling.h"
#include "tests/model/editing/LayerFixture.h"

namespace {

using namespace editing_test;

class LayerEditingTest : public LayerTest {
 protected:
  // The layered elements, with every table they show in.
  void MakeLayers() {
    // Every table is loaded so that the layer cells can be checked after a delete rewrites them.
    AddLayeredElements();
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    FoliaAdatokBetoltese(state, host);
  }
};

TEST_F(LayerEditingTest, DeletingLayer2MovesItsElementsToTheBaseAndTheHigherOnesDown) {
  MakeLayers();
  Table(LayersTable).SetCurrentRow(1);
  const int repaints = Table(VerticesTable).Repaints();
  // Layer 2 sits in row 1, and the index passed is that 0-based row.
  FoliaTorlese(state, host, 1);
  // For each kind, 0,1,2,3,4 become 0,1,0,2,3: layer 2 goes to the base, and layers 3 and 4 drop
  // by one.
  EXPECT_EQ(Layers(), (std::vector<int>{0, 1, 0, 2, 3, 0, 1, 0, 2, 3, 0, 1, 0, 2, 3}));
  EXPECT_EQ(LayerCells(), (std::vector<std::string>{"0", "1", "0", "2", "3", "0", "1", "0", "2", "3", "0", "1",
                                                    "0", "2", "3"}));
  ASSERT_EQ(Solid().Foliak.size(), 3u);
  EXPECT_EQ(Solid().Foliak[1].Nev, "three");
  EXPECT_EQ(Solid().Foliak[1].Lathato, 1);
  EXPECT_EQ(Solid().Foliak[2].Nev, "four");
  EXPECT_EQ(Solid().Foliak[2].Lathato, 0);
  // Three layers remain, plus the '?' row.
  EXPECT_EQ(Table(LayersTable).RowCount(), 4);
  EXPECT_EQ(Table(LayersTable).CellText(2, 1), "three");
  EXPECT_EQ(Table(VerticesTable).Repaints(), repaints + 1);  // one bracket per table
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(LayerEditingTest, TheDefaultLayerFollowsItsLayer) {
  struct Case {
    std::uint8_t before;
    std::vector<int> deleted;
    std::uint8_t after;
  };
  // Deleting index 1 (layer 2) turns default 3 into 2, drops default 2 to 0 and leaves 1 alone.
  // Deleting indexes 0 and 2 turns 4 into 2, and deleting the default layer 1 gives 0.
  for (const Case& c : {Case{3, {1}, 2}, Case{2, {1}, 0}, Case{1, {1}, 1}, Case{4, {0, 2}, 2}, Case{0, {0}, 0}}) {
    // Each case starts from an empty solid that holds only the four layers.
    Solid() = tAlakzat{};
    Solid().Foliak = {{1, "one"}, {0, "two"}, {1, "three"}, {0, "four"}};
    Solid().AlapFolia = c.before;
    DeleteLayers(state, host, c.deleted);
    EXPECT_EQ(Solid().AlapFolia, c.after);
    EXPECT_EQ(host.IntValue("se_AlakFolia"), c.after);
  }
}

TEST_F(LayerEditingTest, DeletingTheLastLayerRenumbersNothingElse) {
  MakeLayers();
  Table(LayersTable).SetCurrentRow(3);
  FoliaTorlese(state, host, 3);
  // Only the elements on layer 4 change, and they go to 0.
  EXPECT_EQ(Layers(), (std::vector<int>{0, 1, 2, 3, 0, 0, 1, 2, 3, 0, 0, 1, 2, 3, 0}));
}

TEST_F(LayerEditingTest, OtherSolidsKeepTheirLayers) {
  MakeLayers();
  // The copy is a second solid with the same four layers, and only the current solid loses layer
  // 1.
  state.Alakzatok.push_back(Solid());
  state.AlakzatSzam = 2;
  FoliaTorlese(state, host, 0);
  EXPECT_EQ(state.Alakzatok[1].Foliak.size(), 4u);
  EXPECT_EQ(state.Alakzatok[1].Csucsok[4].Folia, 4);
}

TEST_F(LayerEditingTest, KeepingTheRowLeavesTheLayerTableAlone) {
  MakeLayers();
  Table(LayersTable).SetCurrentRow(4);
  // With LayerRow::Keep the row stays in the layers table. Two deletes therefore shrink the solid
  // to two layers while the table keeps its five rows.
  FoliaTorlese(state, host, 0, LayerRow::Keep);
  FoliaTorlese(state, host, 0, LayerRow::Keep);
  EXPECT_EQ(Table(LayersTable).RowCount(), 5);
  EXPECT_EQ(Solid().Foliak.size(), 2u);
}

TEST_F(LayerEditingTest, AddAppendsAVisibleLayerWithAnyName) {
  FoliaAdatokBetoltese(state, host);
  state.FoliaFelvetel = true;
  // An empty name is accepted.
  host.SetText("fe_FoliaNev", "");
  UjFoliaFelvetele(state, host);
  ASSERT_EQ(Solid().Foliak.size(), 1u);
  EXPECT_EQ(Solid().Foliak[0].Lathato, 1);
  EXPECT_EQ(Solid().Foliak[0].Nev, "");
  // The new layer's row comes before the '?' row, and the '?' row becomes current.
  EXPECT_EQ(Dump(LayersTable), "# | Visible | Name\n*# | [x] | \n*# | [ ] | ?\n");
  EXPECT_EQ(Table(LayersTable).CurrentRow(), 1);
  // The vertex layer control's maximum follows the layer count, which is 1 here.
  EXPECT_EQ(host.ControlNamed("se_CsucsFolia").MaxValue, 1);
  EXPECT_FALSE(state.FoliaFelvetel);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("SzerkesztoMezokTorlese"), 1);
  EXPECT_EQ(host.CountCalls("SetFocus sg_Foliak"), 1);
}

TEST_F(LayerEditingTest, A256thLayerIsRefused) {
  // This fills the solid to MaxLayerCount layers, which the size check below puts at 255.
  Solid().Foliak.resize(MaxLayerCount);
  state.FoliaFelvetel = true;
  UjFoliaFelvetele(state, host);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "You can Use a Maximum of 255 Layers per Solid!");
  EXPECT_EQ(host.Messages[0].Caption, "Maximum Number of Layers");
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  EXPECT_EQ(Solid().Foliak.size(), 255u);
  // The refused add stays pending.
  EXPECT_TRUE(state.FoliaFelvetel);
  Solid().Foliak.resize(254);
  EXPECT_TRUE(CheckRoomForLayer(state, host));
}

TEST_F(LayerEditingTest, RenameKeepsVisibilityAndSelectsTheRowAgain) {
  MakeLayers();
  Table(LayersTable).SetCurrentRow(1);
  state.FoliaSzerkesztes = true;
  // SzerkFolia is 1-based, so 2 means row 1, layer "two", which is hidden and stays hidden.
  state.SzerkFolia = 2;
  host.SetText("fe_FoliaNev", "renamed");
  FoliaModositasa(state, host);
  EXPECT_EQ(Solid().Foliak[1].Nev, "renamed");
  EXPECT_EQ(Solid().Foliak[1].Lathato, 0);
  EXPECT_EQ(Table(LayersTable).CellText(2, 1), "renamed");
  EXPECT_EQ(Table(LayersTable).CurrentRow(), 1);
  EXPECT_TRUE(Table(LayersTable).RowSelected(1));
  EXPECT_EQ(state.SzerkFolia, -1);
  EXPECT_FALSE(state.FoliaSzerkesztes);
}

TEST_F(LayerEditingTest, CancellingRestoresTheRow) {
  MakeLayers();
  Table(LayersTable).SetCurrentRow(0);
  Table(LayersTable).SetCellChecked(1, 0, false);
  Table(LayersTable).SetCellText(2, 0, "typed");
  state.FoliaSzerkesztes = true;
  state.SzerkFolia = 1;
  // Cancelling a rename restores the row's stored check mark and name over what was typed.
  FoliaSzerkesztesMegszakitasa(state, host);
  EXPECT_TRUE(Table(LayersTable).At(1, 0).Checked);
  EXPECT_EQ(Table(LayersTable).CellText(2, 0), "one");
  EXPECT_EQ(state.SzerkFolia, -1);
  EXPECT_FALSE(state.FoliaSzerkesztes);

  Table(LayersTable).SetCurrentRow(4);
  Table(LayersTable).SetCellText(2, 4, "typed");
  state.FoliaFelvetel = true;
  FoliaSzerkesztesMegszakitasa(state, host);
  EXPECT_EQ(Table(LayersTable).CellText(2, 4), "?");
  EXPECT_FALSE(state.FoliaFelvetel);
  // host.Calls is not cleared between the two cancels, so this count covers both of them.
  EXPECT_EQ(host.CountCalls("MenukEngedelyezese"), 1);
}

}  // namespace
