// The View menu and the display tool bars' handlers on the fake window: the
// scope of the per-solid switches, both copies' ticks, the project-wide
// switches, face culling, the default colours, the panels and the solid
// navigator.
#include <gtest/gtest.h>

#include "fixtures/FakeHost.h"
#include "main/commands/ViewCommands.h"

namespace {

// Three solid slots are allocated, but only the first two are counted. Solid 1 is current, so slot
// 2 lies beyond `AlakzatSzam`.
class ViewCommands : public ::testing::Test {
 protected:
  ViewCommands() {
    state.Alakzatok.resize(3);
    state.AlakzatSzam = 2;
    state.AktAlakzat = 1;
  }

  // Reads the byte that `ToggleOf(kind).Field` selects as a member pointer from one solid.
  // `operator[]` is not bounds-checked, so `solid` must be 0, 1 or 2.
  std::uint8_t Field(int solid, ViewSwitch kind) const {
    return state.Alakzatok[static_cast<std::size_t>(solid)].*ToggleOf(kind).Field;
  }

  ProjectState state;
  FakeHost host;
};

// Each switch, from its source and from its View item, with the scope
// switch up and down: the solids written and both copies' ticks.
TEST_F(ViewCommands, ASwitchWritesTheCurrentSolidOrEverySolidAndBothCopiesAgree) {
  // Each switch runs four times, for each scope and each source. `state` is rebuilt from `fresh`
  // on every pass, so one pass's writes cannot satisfy the next pass's checks.
  for (const ViewSwitchData& k : kToggles)
    for (const bool multi : {false, true})
      for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(std::string(k.Source) + (multi ? " all" : " current") + (fromMenu ? " menu" : " button"));
        ProjectState fresh;
        fresh.Alakzatok.resize(3);
        // All three slots are counted here, so with the scope switch down every slot must be
        // written.
        fresh.AlakzatSzam = 3;  // the third one the dual dialog's preview
        fresh.AktAlakzat = 1;
        state = fresh;
        // The handler reads the scope switch when it runs, so the switch is set before the call.
        host.SetChecked("tb_MultiVezerlo", multi);
        if (fromMenu) {
          // The menu path starts with the button up, so the handler has to flip the switch itself
          // to reach the ticked state checked below.
          host.SetChecked(k.Source, false);
          ViewSwitchMenuClicked(state, host, k.Kind);
        } else {
          host.SetChecked(k.Source, true);  // Qt has toggled it down
          ViewSwitchClicked(state, host, k.Kind);
        }
        EXPECT_TRUE(host.Checked(k.Source));
        EXPECT_TRUE(host.Checked(k.Menu));
        // The current solid, 1, is always switched on. Solids 0 and 2 are switched on only when
        // the scope switch is down.
        EXPECT_EQ(Field(1, k.Kind), 1);
        EXPECT_EQ(Field(0, k.Kind), multi ? 1 : 0);
        EXPECT_EQ(Field(2, k.Kind), multi ? 1 : 0);
        EXPECT_TRUE(state.Modositott);
      }
}

// The button starts ticked and the field starts at 1. The first menu click clears both copies and
// the field, and the second restores them. `Modositott` stays set even though the values end where
// they began.
TEST_F(ViewCommands, ShowVerticesTwiceFromTheMenuRestoresTheStateAndMarksTheProjectModified) {
  host.SetChecked("tb_CsucsMutat", true);
  state.Alakzatok[1].CsucsokMutat = 1;
  ViewSwitchMenuClicked(state, host, ViewSwitch::Vertices);
  EXPECT_EQ(Field(1, ViewSwitch::Vertices), 0);
  EXPECT_FALSE(host.Checked("mi_CsucsokMegjelenitese"));
  ViewSwitchMenuClicked(state, host, ViewSwitch::Vertices);
  EXPECT_EQ(Field(1, ViewSwitch::Vertices), 1);
  EXPECT_TRUE(host.Checked("tb_CsucsMutat"));
  EXPECT_TRUE(host.Checked("mi_CsucsokMegjelenitese"));
  EXPECT_TRUE(state.Modositott);
}

// In full screen the Faces switch brackets its work with one camera begin and one end call.
// SmoothShading adds no bracket but still repaints, so two repaints in total.
TEST_F(ViewCommands, InFullScreenTheSwitchesBracketTheFullScreenCameraButSmoothShadingDoesNot) {
  host.FullScreen = true;
  ViewSwitchClicked(state, host, ViewSwitch::Faces);
  EXPECT_EQ(host.CountCalls("FullScreenCameraBeginUpdate"), 1);
  EXPECT_EQ(host.CountCalls("FullScreenCameraEndUpdate"), 1);
  ViewSwitchClicked(state, host, ViewSwitch::SmoothShading);
  EXPECT_EQ(host.CountCalls("FullScreenCameraBeginUpdate"), 1);
  EXPECT_EQ(host.CountCalls("Repaint"), 2);
}

// The button handler copies its tick to the menu item. The menu handler flips the switch,
// unticking both copies. Neither handler marks the project modified.
TEST_F(ViewCommands, TheScopeSwitchOnlyTicksItsItem) {
  host.SetChecked("tb_MultiVezerlo", true);
  AllSolidsButtonClicked(host);
  EXPECT_TRUE(host.Checked("mi_MultiVezerlo"));
  AllSolidsMenuClicked(host);
  EXPECT_FALSE(host.Checked("tb_MultiVezerlo"));
  EXPECT_FALSE(host.Checked("mi_MultiVezerlo"));
  EXPECT_FALSE(state.Modositott);
}

// Index 2 acts only on `Feny2`: the button copies its tick, the menu item flips it, and `Feny1`
// stays 0.
TEST_F(ViewCommands, TheLightButtonsAndItemsSwitchTheLights) {
  host.SetChecked("tb_Feny2", true);
  LightButtonClicked(state, host, 2);
  EXPECT_EQ(state.Feny2.Be, 1);
  EXPECT_TRUE(host.Checked("mi_Feny2"));
  EXPECT_TRUE(state.Modositott);
  LightMenuClicked(state, host, 2);
  EXPECT_EQ(state.Feny2.Be, 0);
  EXPECT_FALSE(host.Checked("tb_Feny2"));
  EXPECT_FALSE(host.Checked("mi_Feny2"));
  EXPECT_EQ(state.Feny1.Be, 0);
}

// The axes button follows its own unticked state, clearing the switch and repainting once without
// marking the project. The menu item flips the switch and does mark the project modified.
TEST_F(ViewCommands, TheAxesButtonLeavesTheProjectUnmodifiedAndTheMenuItemMarksIt) {
  host.SetChecked("tb_Koord", false);
  AxesButtonClicked(state, host);
  EXPECT_FALSE(state.KoordTengelyMutat);
  EXPECT_FALSE(host.Checked("mi_Koord"));
  EXPECT_FALSE(state.Modositott);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);

  AxesMenuClicked(state, host);
  EXPECT_TRUE(state.KoordTengelyMutat);
  EXPECT_TRUE(host.Checked("tb_Koord"));
  EXPECT_TRUE(host.Checked("mi_Koord"));
  EXPECT_TRUE(state.Modositott);
}

TEST_F(ViewCommands, FaceCullingTicksBothCopiesOfTheChoiceOnly) {
  // The modes are visited as 1, 2, 0, so each step must untick the items of the previous choice.
  // `kFaceDrawingItems[m]` lists both copies for mode m.
  for (int mod : {1, 2, 0}) {
    SetFaceDrawingMode(state, host, mod);
    EXPECT_EQ(state.LapRajzolasMod, mod);
    for (int m = 0; m < 3; ++m)
      for (std::string_view item : kFaceDrawingItems[static_cast<std::size_t>(m)])
        EXPECT_EQ(host.Checked(item), m == mod) << item;
  }
  EXPECT_FALSE(state.Modositott);
}

// The first four openers copy into the Options dialog's defaults, and the last three copy into the
// `cb_Alak*` buttons.
TEST_F(ViewCommands, SetAsDefaultColorCopiesTheOpenersColourToTheDefaultItStandsFor) {
  const struct {
    const char* button;
    const char* target;
  } rows[] = {{"cb_HatterSzin", "f_Beallitas.cb_HatterSzin"}, {"cb_AlakCsucsSzin", "f_Beallitas.cb_CsucsSzin"},
              {"cb_AlakElSzin", "f_Beallitas.cb_ElSzin"},     {"cb_AlakLapSzin", "f_Beallitas.cb_LapSzin"},
              {"cb_CsucsSzin", "cb_AlakCsucsSzin"},           {"cb_ElSzin", "cb_AlakElSzin"},
              {"cb_LapSzin", "cb_AlakLapSzin"}};
  TColor colour = 0x00010203;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    // The colour is incremented before each row, so each target gets a distinct value, starting at
    // 0x00010204.
    host.SetColor(row.button, ++colour);
    SetAsDefaultColor(host, row.button);
    EXPECT_EQ(host.Color(row.target), colour);
  }
  const std::size_t writes = host.Trace.size();
  host.SetColor("cb_KornyFeny", 0x00FFFFFF);
  SetAsDefaultColor(host, "cb_KornyFeny");
  // The single extra trace entry is the test's own `SetColor`, so `SetAsDefaultColor` wrote
  // nothing for `cb_KornyFeny`.
  EXPECT_EQ(host.Trace.size(), writes + 1) << "another button sets nothing";
}

TEST_F(ViewCommands, TheBackgroundIsChosenOnlyWhenConfirmedAndItsFaceRestoresTheDefault) {
  host.Background = 0x00112233;
  TColor offered = 0;
  // The chooser is offered the current background as its starting colour. Returning nullopt
  // cancels the choice.
  ChooseBackgroundColor(host, [&](TColor start) -> std::optional<TColor> {
    offered = start;
    return std::nullopt;
  });
  EXPECT_EQ(offered, 0x00112233u);
  EXPECT_EQ(host.Color("cb_HatterSzin"), 0u) << "a cancelled choice sets nothing";

  // A confirmed choice sets only the button. `BackgroundColorChanged` then moves the button's
  // colour to the view and marks the project modified.
  ChooseBackgroundColor(host, [](TColor) -> std::optional<TColor> { return 0x00445566; });
  EXPECT_EQ(host.Color("cb_HatterSzin"), 0x00445566u);
  BackgroundColorChanged(state, host);
  EXPECT_EQ(host.Background, 0x00445566u);
  EXPECT_TRUE(state.Modositott);

  host.SetColor("f_Beallitas.cb_HatterSzin", 0x00778899);
  // Clicking the button's face copies the Options default back onto the button.
  ResetBackgroundColor(host);
  EXPECT_EQ(host.Color("cb_HatterSzin"), 0x00778899u);
}

TEST_F(ViewCommands, TheEditingPanelAndTheToolBarsFollowTheirSwitches) {
  host.SetChecked("tb_SzerkPanel", true);
  // With the button ticked, the menu handler still hides the panel, because it flips the panel
  // rather than reading the button. The button handler then follows the button and shows the panel
  // again.
  EditPanelMenuClicked(host);
  EXPECT_FALSE(host.ControlNamed("p_Vezerlok").Visible);
  EXPECT_FALSE(host.Checked("mi_SzerkPanel"));
  host.SetChecked("tb_SzerkPanel", true);
  EditPanelButtonClicked(host);
  EXPECT_TRUE(host.ControlNamed("p_Vezerlok").Visible);
  EXPECT_TRUE(host.Checked("mi_SzerkPanel"));

  // Each tool bar's item is unticked before its handler runs, and the bar must then be hidden.
  for (const auto& [item, toolBar] : kToolBarItems) {
    host.SetChecked(item, false);
    SetToolBarVisibility(host, item, toolBar);
    EXPECT_FALSE(host.ControlNamed(toolBar).Visible) << toolBar;
  }
}

// With two solids, First and Previous move from 1 to 0, and Next and Last move from 0 to 1. At
// either end the solid stays put, with neither a repaint nor a refresh of the navigator buttons.
TEST_F(ViewCommands, TheNavigatorMovesAndRefillsOnlyWhenTheSolidChanges) {
  const struct {
    SolidNavigation irany;
    int from, to;
  } rows[] = {{SolidNavigation::First, 1, 0}, {SolidNavigation::Previous, 1, 0}, {SolidNavigation::Next, 0, 1},
              {SolidNavigation::Last, 0, 1},  {SolidNavigation::Next, 1, 1},     {SolidNavigation::Last, 1, 1},
              {SolidNavigation::First, 0, 0}, {SolidNavigation::Previous, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
    state.AktAlakzat = row.from;
    // The flag and the call log are reset on every row, so each row's counts and its check that
    // navigation never marks the project start from zero.
    state.Modositott = false;
    host.Calls.clear();
    NavigateSolids(state, host, row.irany);
    EXPECT_EQ(state.AktAlakzat, row.to);
    EXPECT_EQ(host.CountCalls("Repaint"), row.from == row.to ? 0 : 1);
    EXPECT_EQ(host.CountCalls("NavigaloGombokAllapota"), row.from == row.to ? 0 : 1);
    EXPECT_FALSE(state.Modositott);
  }
}

}  // namespace
