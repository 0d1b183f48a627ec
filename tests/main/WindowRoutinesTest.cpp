// The routines every edit ends with, on the real window: the edit lock,
// the commands that need a solid, the navigation buttons and the reset of
// the element editors.
#include <set>
#include <string>

#include "controls/panels/StatusPanels.h"
#include "main/window/CommandRules.h"
#include "main/window/WindowRoutines.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// What the edit lock and an empty project switch off, by name: the rules
// the menu and tool bar rows carry must give exactly these.
const std::set<std::string> kOffWhileLocked{
    "mi_UjProject",          "tb_UjProject",          "mi_ProjectMegnyitas",      "tb_ProjectMegnyitas",
    "mi_UjAlakzat",          "mi_AlakzatMegnyitas",   "mi_ProjectMentes",         "mi_ProjectMentesMaskent",
    "tb_ProjectMentes",      "mi_AlakzatMentes",      "mi_Export",                "mi_MentesWebre",
    "mi_Beszuras",           "mi_Transzformaciok",    "mi_ElekLapokAlapjan",      "mi_AutoCimkezes",
    "mi_KonstansErtekKeres", "mi_AzonosCsucsSzures",  "mi_FeluletIranyithatosag", "mi_Osszefesules",
    "mi_AlakzatDuplikalas",  "mi_KoordinataPontszin", "mi_ElLapSzinCsucsSzinAlapjan", "mi_VeletlenPontszin",
    "mi_VeletlenLapszin",    "mi_Import",             "mi_AnimacioBeallitas",     "mi_FullScr"};
// Names the menu enabling switches off while the project holds no solid: 27 of them, sharing the
// save, export and solid-editing items with kOffWhileLocked and adding view items such as
// mi_Kontroll, mi_Feny1 and mi_KameraHome that the lock leaves alone.
const std::set<std::string> kOffWithoutSolid{
    "mi_ProjectMentes",      "mi_ProjectMentesMaskent", "tb_ProjectMentes",          "mi_AlakzatMentes",
    "mi_Export",             "mi_MentesWebre",          "mi_KetCsucsraHarmadikCsucs", "mi_Dualis",
    "mi_KoordinataPontszin", "mi_ElLapSzinCsucsSzinAlapjan", "mi_VeletlenPontszin",  "mi_VeletlenLapszin",
    "mi_Osszefesules",       "mi_AlakzatDuplikalas",    "mi_ElekLapokAlapjan",       "mi_AutoCimkezes",
    "mi_AzonosCsucsSzures",  "mi_KonstansErtekKeres",   "mi_FeluletIranyithatosag",  "mi_Transzformaciok",
    "mi_Kontroll",           "mi_AlakzatMegjelenese",   "mi_MultiVezerlo",           "mi_Feny1",
    "mi_Feny2",              "mi_KameraHome",           "mi_AnimacioBeallitas"};

// Reaches into the real window's host and state, so each check reads the controls as the window
// itself set them.
class RoutinesTest : public MainWindowTest {
 protected:
  Host& host() { return window->GetHost(); }
  ProjectState& state() { return window->State(); }
  // The colour of the sb_Info status panel, which the lock tints with kLockTint and releasing
  // returns to clBtnFace.
  TColor StatusColor() { return window->sb_Info().Color(); }
  // Adds the solid through UjAlakzatFelvetel on the window's own state and host rather than by
  // building the records by hand.
  void AddSolid(const char* name) { UjAlakzatFelvetel(state(), host(), name); }
  // Counts the LockedCommands items now enabled: 0 while the lock holds, and 28, the size of
  // kOffWhileLocked, once every one is released.
  int EnabledLockedItems() {
    int enabled = 0;
    for (const char* item : LockedCommands()) enabled += host().Enabled(item) ? 1 : 0;
    return enabled;
  }
};

TEST_F(RoutinesTest, TheRowsRulesNameTheCommandsTheLockAndAnEmptyProjectSwitchOff) {
  // Compares as sets, so the order of the rows does not matter.
  const auto names = [](const std::vector<const char*>& list) {
    return std::set<std::string>(list.begin(), list.end());
  };
  EXPECT_EQ(names(LockedCommands()), kOffWhileLocked);
  EXPECT_EQ(names(SolidCommands()), kOffWithoutSolid);
  // The set comparison alone hides a name listed twice: 29 entries with one repeat still make the
  // 28-name set, but they fail this size check.
  EXPECT_EQ(LockedCommands().size(), kOffWhileLocked.size()) << "each command once";
  EXPECT_EQ(SolidCommands().size(), kOffWithoutSolid.size()) << "each command once";
}

TEST_F(RoutinesTest, EachPendingEditLocksTheWindowAndStopsTheAnimation) {
  // A solid comes first, since without one a pending KonstansFelvetel does not lock, as the next
  // test shows.
  AddSolid("Solid #1.");
  // Pointers to members, so one loop raises each of the 13 flags in turn and checks the same lock
  // and release for each.
  bool ProjectState::* const flags[] = {
      &ProjectState::CsucsFelvetel,    &ProjectState::ElFelvetel,       &ProjectState::LapFelvetel,
      &ProjectState::FoliaFelvetel,    &ProjectState::KonstansFelvetel, &ProjectState::AnimFelvetel,
      &ProjectState::DualisNyitva,     &ProjectState::CsucsSzerkesztes, &ProjectState::ElSzerkesztes,
      &ProjectState::LapSzerkesztes,   &ProjectState::FoliaSzerkesztes, &ProjectState::KonstansSzerkesztes,
      &ProjectState::AnimModositas};
  for (bool ProjectState::* flag : flags) {
    // DualisNyitva locks like the others but leaves the status bar untinted, so its expected
    // colour differs.
    const bool dual = flag == &ProjectState::DualisNyitva;
    SCOPED_TRACE(dual ? "DualisNyitva" : "a pending edit");
    // A running animation and an enabled tb_Play are set before each lock, so the checks below
    // show the lock switching them off rather than finding them already off.
    host().SetAnimTimerInterval(10);
    host().SetAnimTimerEnabled(true);
    host().SetEnabled("tb_Play", true);
    // Only the member the pointer names is raised; the previous pass cleared its own flag, so no
    // other flag is still set.
    state().*flag = true;
    host().SzerkesztesZarolas();
    EXPECT_EQ(StatusColor(), dual ? clBtnFace : kLockTint) << "the dual dialog leaves the status bar's colour";
    EXPECT_EQ(EnabledLockedItems(), 0);
    EXPECT_FALSE(host().Enabled("tb_Play"));
    EXPECT_FALSE(host().Enabled("mi_Animacio"));
    EXPECT_FALSE(host().AnimTimerEnabled()) << "a running animation stops";

    // Clearing the flag and calling the same routine again is what releases the lock.
    state().*flag = false;
    host().SzerkesztesZarolas();
    EXPECT_EQ(StatusColor(), clBtnFace);
    // All 28 locked items come back once no flag is pending.
    EXPECT_EQ(EnabledLockedItems(), 28);
    EXPECT_TRUE(host().Enabled("mi_Animacio"));
    EXPECT_FALSE(host().Enabled("tb_Play")) << "no solid has an animation step";
  }
}

TEST_F(RoutinesTest, AddingAConstantWithoutASolidDoesNotLock) {
  // No solid exists here, so this pending flag alone must leave the window unlocked.
  state().KonstansFelvetel = true;
  host().SzerkesztesZarolas();
  EXPECT_EQ(StatusColor(), clBtnFace);
  EXPECT_EQ(EnabledLockedItems(), 28);
}

TEST_F(RoutinesTest, TheLaterOfLockAndMenuEnablingDecides) {
  // An empty project: the lock lifted leaves "Save Project" enabled until
  // the menu enabling runs.
  host().SzerkesztesZarolas();
  EXPECT_TRUE(host().Enabled("mi_ProjectMentes"));
  // MenukEngedelyezese sees no solid and switches the save item off again, so whichever of the two
  // routines runs last sets the item.
  host().MenukEngedelyezese();
  EXPECT_FALSE(host().Enabled("mi_ProjectMentes"));
  EXPECT_FALSE(host().Enabled("mi_Kontroll"));
  EXPECT_FALSE(host().Enabled("mi_KameraHome"));
  // With a solid present, the same call now enables the items that need one.
  AddSolid("Solid #1.");
  host().MenukEngedelyezese();
  for (const char* item : {"mi_ProjectMentes", "tb_ProjectMentes", "mi_Dualis", "mi_Kontroll", "mi_Feny2",
                           "mi_AnimacioBeallitas", "mi_MultiVezerlo"})
    EXPECT_TRUE(host().Enabled(item)) << item;
}

TEST_F(RoutinesTest, NavigationButtonsFollowTheCurrentSolid) {
  // Current is a zero-based index: a single solid leaves all four buttons off, index 1 of 3
  // enables all four, index 2 (the last) only First and Previous, and index 0 only Next and Last.
  const struct {
    int Solids, Current;
    bool First, Previous, Next, Last;
  } cases[] = {{1, 0, false, false, false, false},
               {3, 1, true, true, true, true},
               {3, 2, true, true, false, false},
               {3, 0, false, false, true, true}};
  for (const auto& c : cases) {
    // Only the count and the current index are set, with no solid records behind them, so
    // NavigaloGombokAllapota must decide from these two fields.
    state().AlakzatSzam = c.Solids;
    state().AktAlakzat = c.Current;
    host().NavigaloGombokAllapota();
    SCOPED_TRACE(std::to_string(c.Solids) + " solids, current " + std::to_string(c.Current));
    EXPECT_EQ(host().Enabled("tb_Elso"), c.First);
    EXPECT_EQ(host().Enabled("tb_Elozo"), c.Previous);
    EXPECT_EQ(host().Enabled("tb_Kovetkezo"), c.Next);
    EXPECT_EQ(host().Enabled("tb_Utolso"), c.Last);
  }
}

TEST_F(RoutinesTest, EditorResetPutsEveryEditorBackToItsIdleState) {
  AddSolid("Solid #1.");
  // Three vertices give each vertex list three items, which the checks below walk.
  state().Current().Csucsok.resize(3);
  // Layer 2 exists: a solid without layers sets its default layer back to 0.
  state().Current().Foliak.resize(2);
  // Fills clb_ElCsucsok and clb_LapCsucsok from the current solid's vertices.
  CsucsAdatokBetoltese(state(), host());
  // The solid-level colour and layer: the reset is expected to copy these into the edge colour box
  // and the edge and face layer boxes.
  host().SetColor("cb_AlakElSzin", 0x0000FF00);
  host().SetValue("se_AlakFolia", 2);
  // Mid-edit: editors enabled and filled, vertices ticked and disabled,
  // guides on.
  host().SetText("cb_Konstans", "B");
  host().SetValue("fe_KonstansErtek", 4);
  for (const char* control : {"cb_Konstans", "fe_KonstansErtek", "clb_ElCsucsok", "fe_UjCsucsX", "cb_ElSzin",
                              "se_ElFolia", "fe_FoliaNev"})
    host().SetEnabled(control, true);
  host().SetEnabled("sg_Csucsok", false);
  host().SetText("fe_UjCsucsY", "7");
  host().SetText("fe_FoliaNev", "Top");
  IItemList& edgeVertices = host().ItemList("clb_ElCsucsok");
  // One item ticked in the edge list and one disabled in the face list, so the reset has both a
  // check and a disabled item to undo.
  edgeVertices.SetChecked(1, true);
  host().ItemList("clb_LapCsucsok").SetItemEnabled(2, false);
  // The guide flags and the pending face vertices are state rather than controls, and the reset
  // clears them too.
  state().SegedCsucsMutat = state().SegedElMutat = state().SegedLapMutat = true;
  state().UjLapCsucsok = {1, 2};
  // A pending flag left raised, to show that the reset does not touch it.
  state().CsucsFelvetel = true;

  host().SzerkesztoMezokTorlese();

  // The constant picker returns to its placeholder text and its value box to 0.
  EXPECT_EQ(host().Text("cb_Konstans"), "?");
  EXPECT_EQ(host().Value("fe_KonstansErtek"), 0);
  for (const char* control : {"cb_Konstans", "fe_KonstansErtek", "clb_ElCsucsok", "clb_LapCsucsok", "fe_UjCsucsX",
                              "fe_UjCsucsY", "fe_UjCsucsZ", "cb_CsucsSzin", "se_CsucsFolia", "cb_ElSzin",
                              "se_ElFolia", "cb_LapSzin", "se_LapFolia", "fe_FoliaNev"})
    EXPECT_FALSE(host().Enabled(control)) << control;
  // The tables, the solid list and the solid-level boxes stay usable after the reset.
  for (const char* control : {"sg_Csucsok", "sg_Elek", "sg_Lapok", "sg_Foliak", "sg_Konstansok",
                              "clb_AlakzatLista", "b_AlakzatAtnevez", "b_AlakzatTorol", "cb_AlakCsucsSzin",
                              "se_AlakFolia"})
    EXPECT_TRUE(host().Enabled(control)) << control;
  for (const char* list : {"clb_ElCsucsok", "clb_LapCsucsok"}) {
    IItemList& items = host().ItemList(list);
    // ASSERT ends the test on a wrong count, so the indexes below never run past the list's end.
    ASSERT_EQ(items.Count(), 3) << list;
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(items.Checked(i)) << list << " " << i;
      EXPECT_TRUE(items.ItemEnabled(i)) << list << " " << i;
    }
  }
  // The new-vertex boxes return to the text 0 rather than to an empty text.
  EXPECT_EQ(host().Text("fe_UjCsucsY"), "0");
  EXPECT_EQ(host().Color("cb_ElSzin"), 0x0000FF00u);
  EXPECT_EQ(host().IntValue("se_ElFolia"), 2);
  EXPECT_EQ(host().IntValue("se_LapFolia"), 2);
  EXPECT_EQ(host().Text("fe_FoliaNev"), "");
  EXPECT_FALSE(state().SegedCsucsMutat || state().SegedElMutat || state().SegedLapMutat);
  EXPECT_TRUE(state().UjLapCsucsok.empty());
  EXPECT_TRUE(state().CsucsFelvetel) << "the pending flags are the callers'";
}

TEST_F(RoutinesTest, EditorResetCopesWithVertexListsShorterThanTheSolid) {
  // A vertex filler that failed half-way leaves fewer items than vertices.
  AddSolid("Solid #1.");
  state().Current().Csucsok.resize(4);
  CsucsAdatokBetoltese(state(), host());
  // Deleting item 3 leaves three items for four vertices, so the reset has to stop at the list's
  // end.
  host().ItemList("clb_LapCsucsok").Delete(3);
  host().ItemList("clb_LapCsucsok").SetChecked(0, true);
  host().SzerkesztoMezokTorlese();
  EXPECT_FALSE(host().ItemList("clb_LapCsucsok").Checked(0));
  // The rest of the reset still runs after the short list.
  EXPECT_FALSE(host().Enabled("fe_UjCsucsX"));
}

}  // namespace
