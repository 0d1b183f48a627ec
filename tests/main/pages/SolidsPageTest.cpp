/*
 * Calls the solids page handlers directly on the PagesTest fixture's state and recording host,
 * with no widgets. Each test builds solids with MakeSolids, sets fake control values such as
 * Checked, Text or Color, calls a handler and reads back the model fields, the fake list's marks
 * and enabling, and the host's recorded calls and messages. Call counts cover only the handlers a
 * test calls, since MakeSolids clears the record.
 */
#include "main/pages/SolidsPage.h"

#include "platform/core/VirtualKeys.h"
#include "tests/main/pages/PagesFixture.h"

namespace {

using SolidsPageTest = PagesTest;

TEST_F(SolidsPageTest, ClickingTheCurrentSolidChangesNothingAndAnotherMakesItCurrent) {
  // Clicking the already current item 0 records no call at all; item 2 then becomes current, its
  // layer "top" is loaded into sg_Foliak and each of the three counted calls is made once.
  MakeSolids({"A", "B", "C"});
  SolidListClick(state, host, 0);
  EXPECT_FALSE(state.Modositott);
  EXPECT_TRUE(host.Calls.empty());

  Solid(2).Foliak = {{1, "top"}};
  SolidListClick(state, host, 2);
  EXPECT_EQ(state.AktAlakzat, 2);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(Table("sg_Foliak").CellText(2, 0), "top");
  EXPECT_EQ(host.CountCalls("NavigaloGombokAllapota"), 1);
  EXPECT_EQ(host.CountCalls("SzerkesztoMezokTorlese"), 1);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
  // Past the solids (the "no solid" item, no item) nothing happens.
  SolidListClick(state, host, 3);
  SolidListClick(state, host, -1);
  EXPECT_EQ(state.AktAlakzat, 2);
}

TEST_F(SolidsPageTest, ACheckToggleOnAnotherSolidMakesItCurrentWithoutTheEditorReset) {
  MakeSolids({"A", "B"});
  // Unticking B and reporting the toggle makes B current and hidden, with one
  // NavigaloGombokAllapota call and no SzerkesztoMezokTorlese call, unlike the name click.
  SolidList().SetChecked(1, false);
  SolidListClickCheck(state, host, 1);
  EXPECT_EQ(state.AktAlakzat, 1);
  EXPECT_EQ(Solid(1).Lathato, 0);
  EXPECT_EQ(Solid(0).Lathato, 1);
  EXPECT_EQ(host.CountCalls("SzerkesztoMezokTorlese"), 0);
  EXPECT_EQ(host.CountCalls("NavigaloGombokAllapota"), 1);
  EXPECT_TRUE(state.Modositott);
  // On the current solid only its flag follows the mark.
  SolidList().SetChecked(1, true);
  SolidListClickCheck(state, host, 1);
  EXPECT_EQ(Solid(1).Lathato, 1);
  // The count stays at one, since on the current solid the toggle changes only Lathato.
  EXPECT_EQ(host.CountCalls("NavigaloGombokAllapota"), 1);
}

TEST_F(SolidsPageTest, SizesReachEverySolidWhileMultiIsDownAndIgnoreZeroOrEmpty) {
  MakeSolids({"A", "B", "C"});
  // While tb_MultiVezerlo is checked a size reaches all three solids; unchecked, only the current
  // one, solid 0. The last argument picks the size: true reads se_AlakElVastagsag into
  // ElVastagsagAlak, false reads se_AlakCsucsMeret into CsucsMeretAlak.
  host.ControlNamed("tb_MultiVezerlo").Checked = true;
  host.ControlNamed("se_AlakCsucsMeret").Text = "4.5";
  SolidSizeChange(state, host, false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Solid(i).CsucsMeretAlak, 4.5f) << i;
  EXPECT_TRUE(state.Modositott);

  host.ControlNamed("tb_MultiVezerlo").Checked = false;
  host.ControlNamed("se_AlakElVastagsag").Text = "3";
  SolidSizeChange(state, host, true);
  EXPECT_EQ(Solid(0).ElVastagsagAlak, 3.0f);
  EXPECT_EQ(Solid(1).ElVastagsagAlak, 0.0f);

  // Zero, a negative value, empty text and a bare sign are all ignored, so the earlier 4.5 stays.
  for (const char* text : {"0", "-1", "", "-"}) {
    SCOPED_TRACE(text);
    host.ControlNamed("se_AlakCsucsMeret").Text = text;
    SolidSizeChange(state, host, false);
    EXPECT_EQ(Solid(0).CsucsMeretAlak, 4.5f);
  }
}

TEST_F(SolidsPageTest, ShowOnlyCurrentSolidSetsTheMarksNeverTheFlagsAndThePopupRefills) {
  MakeSolids({"A", "B", "C"});
  Solid(1).Lathato = 0;
  AlakzatListaBetoltese(state, host);
  host.ControlNamed("cb_CsakAktivLathato").Checked = true;
  // Ticking cb_CsakAktivLathato unticks and disables every mark while the flags stay as they were;
  // unticking ticks and enables every mark again, even B's, whose flag is still 0.
  OnlyCurrentVisibleClick(state, host);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(SolidList().Checked(i)) << i;
    EXPECT_FALSE(SolidList().ItemEnabled(i)) << i;
  }
  // Unticked, the marks can be clicked again (as after a project that was
  // saved with the box ticked is opened and the box unticked).
  host.ControlNamed("cb_CsakAktivLathato").Checked = false;
  OnlyCurrentVisibleClick(state, host);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(SolidList().Checked(i)) << i;
    EXPECT_TRUE(SolidList().ItemEnabled(i)) << i;
  }
  EXPECT_EQ(Solid(0).Lathato, 1);
  EXPECT_EQ(Solid(1).Lathato, 0);

  state.Modositott = false;
  // Inverse highlight turns B visible and clears A's mark, and a second call restores both flags;
  // none of these handlers marks the project changed.
  InverseHighlightClick(state, host);
  EXPECT_EQ(Solid(1).Lathato, 1);
  EXPECT_FALSE(SolidList().Checked(0));
  InverseHighlightClick(state, host);
  EXPECT_EQ(Solid(0).Lathato, 1);
  EXPECT_EQ(Solid(1).Lathato, 0);
  HideAllClick(state, host);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(SolidList().Checked(i)) << i;
  ShowAllClick(state, host);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Solid(i).Lathato, 1) << i;
  EXPECT_FALSE(state.Modositott);
}

TEST_F(SolidsPageTest, EnterRenamesThroughTheInputBoxAndDelWithoutASelectedItemDoesNothing) {
  MakeSolids({"A", "B"});
  // One answer is queued per input box: "Prism" for the rename started by Return and nullopt, a
  // cancel, for RenameSolidClick.
  host.InputAnswers = {std::string("Prism"), std::nullopt};
  SolidListKeyDown(state, host, VK_RETURN);
  ASSERT_EQ(host.Inputs.size(), 1u);
  EXPECT_EQ(host.Inputs[0].Caption, "Rename Solid");
  EXPECT_EQ(host.Inputs[0].Prompt, "New Name of Solid:");
  EXPECT_EQ(host.Inputs[0].Default, "A");
  EXPECT_EQ(Solid(0).Nev, "Prism");
  EXPECT_EQ(SolidList().Items()[0].Text, "1. Prism");
  EXPECT_TRUE(state.Modositott);
  // Cancel gives the name back unchanged.
  RenameSolidClick(state, host);
  EXPECT_EQ(Solid(0).Nev, "Prism");

  // With no selected item Delete shows nothing and removes nothing; with item 1 selected a solid
  // is removed and a "Delete Solid" message is recorded.
  SolidList().SetItemIndex(-1);
  SolidListKeyDown(state, host, VK_DELETE);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(state.AlakzatSzam, 2);
  SolidList().SetItemIndex(1);
  SolidListKeyDown(state, host, VK_DELETE);
  EXPECT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(host.Messages.at(0).Caption, "Delete Solid");
}

TEST_F(SolidsPageTest, HintsColoursAndTheDefaultLayerFollowTheCurrentSolid) {
  MakeSolids({"Cube", "Prism"});
  // Hovering item 1 names Prism in the hint; item 2 is past the two solids, so the hint is left as
  // it was.
  SolidListMouseMove(state, host, 1);
  EXPECT_EQ(host.ControlNamed("clb_AlakzatLista").Hint, "Current Solid: Prism");
  SolidListMouseMove(state, host, 2);
  EXPECT_EQ(host.ControlNamed("clb_AlakzatLista").Hint, "Current Solid: Prism");

  host.ControlNamed("cb_AlakElSzin").Color = 0x123456;
  // SolidColorChange copies the page's colour box into the current solid, SolidColorClick copies
  // the colour named under "f_Beallitas." into the page's box, and VertexColorClick copies the
  // solid's own vertex colour into cb_CsucsSzin.
  SolidColorChange(state, host, SolidColor::Edge);
  EXPECT_EQ(Solid(0).AlapElSzin, 0x123456u);
  host.ControlNamed("f_Beallitas.cb_LapSzin").Color = 0x00FF00;
  SolidColorClick(state, host, SolidColor::Face);
  EXPECT_EQ(host.Color("cb_AlakLapSzin"), 0x00FF00u);
  Solid(0).AlapCsucsSzin = 0x0000AA;
  VertexColorClick(state, host);
  EXPECT_EQ(host.Color("cb_CsucsSzin"), 0x0000AAu);

  host.ControlNamed("se_AlakFolia").Text = "2";
  // Layer 2 typed for Cube, which has no layers, is set back to "0".
  SolidLayerChange(state, host);
  EXPECT_EQ(host.Text("se_AlakFolia"), "0");
}

}  // namespace
