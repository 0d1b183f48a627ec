/*
 * Carries out the View menu's and tool bar's display commands. For each button and menu-item pair
 * the button holds the state: the menu handler flips the button with Invert and then runs the
 * button's handler, which copies the checked state into the project and the menu item. Changes
 * that reach the drawing mark the project through ModifiedKeepingDrawings and repaint, and
 * FullScreenBracket refreshes an active full-screen view. NavigateSolids moves AktAlakzat within
 * the solid count and reloads the solid's views.
 */
#include "main/commands/ViewCommands.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"

// Source is the control whose checked state is read, Menu the item set to match, and Field the
// tAlakzat member that is written.
const std::array<ViewSwitchData, 10> kToggles = {{
    {ViewSwitch::Vertices, "tb_CsucsMutat", "mi_CsucsokMegjelenitese", &tAlakzat::CsucsokMutat},
    {ViewSwitch::Edges, "tb_ElMutat", "mi_ElekMegjelenitese", &tAlakzat::ElekMutat},
    {ViewSwitch::Faces, "tb_LapMutat", "mi_LapokMegjelenitese", &tAlakzat::LapokMutat},
    {ViewSwitch::ColoredVertices, "mi_SzCsucsMutat", "mi_SzinesCsucsok", &tAlakzat::SzinesCsucsok},
    {ViewSwitch::ColoredEdges, "mi_SzElMutat", "mi_SzinesElek", &tAlakzat::SzinesElek},
    {ViewSwitch::ColoredFaces, "mi_SzLapMutat", "mi_SzinesLapok", &tAlakzat::SzinesLapok},
    {ViewSwitch::VertexLabels, "mi_CsucsSzamMutat", "mi_CsucsSorszam", &tAlakzat::CsucsCimkeMutat},
    {ViewSwitch::EdgeLabels, "mi_ElSzamMutat", "mi_ElSorszam", &tAlakzat::ElCimkeMutat},
    {ViewSwitch::FaceLabels, "mi_LapSzamMutat", "mi_LapSorszam", &tAlakzat::LapCimkeMutat},
    {ViewSwitch::SmoothShading, "tb_SmoothShade", "mi_SmoothShade", &tAlakzat::SimaArnyalas},
}};

// Linear search over the ten entries; a ViewSwitch missing from the table throws
// std::invalid_argument.
const ViewSwitchData& ToggleOf(ViewSwitch kind) {
  for (const ViewSwitchData& k : kToggles)
    if (k.Kind == kind) return k;
  throw std::invalid_argument("No display switch");
}

namespace {

void Invert(Host& host, std::string_view control) { host.SetChecked(control, !host.Checked(control)); }

// The full-screen view redraws only when its camera changes.
void FullScreenBracket(Host& host) {
  if (!host.FullScreenActive()) return;
  host.FullScreenCameraBeginUpdate();
  host.FullScreenCameraEndUpdate();
}

}  // namespace

void ViewSwitchClicked(ProjectState& state, Host& host, ViewSwitch kind) {
  const ViewSwitchData& k = ToggleOf(kind);
  // The value comes from the button, not the menu item, and is stored as 0 or 1 in the solid's
  // byte field.
  const std::uint8_t value = host.Checked(k.Source) ? 1 : 0;
  // Every solid below the count: the dual dialog's preview too while shown.
  const int count = std::min<int>(state.AlakzatSzam, static_cast<int>(state.Alakzatok.size()));
  // With tb_MultiVezerlo checked, every counted solid gets the value; otherwise only AktAlakzat
  // does, and nothing is written when it is negative or at or past the count, for example
  // AktAlakzat 3 with count 3.
  if (host.Checked("tb_MultiVezerlo")) {
    for (int i = 0; i < count; ++i) state.Alakzatok[static_cast<std::size_t>(i)].*k.Field = value;
  } else if (state.AktAlakzat >= 0 && state.AktAlakzat < count) {
    state.Alakzatok[static_cast<std::size_t>(state.AktAlakzat)].*k.Field = value;
  }
  host.SetChecked(k.Menu, value != 0);
  if (kind != ViewSwitch::SmoothShading) FullScreenBracket(host);
  // What each switch decides is noted beside the kept arrays' stamp, or
  // drawn by the frame itself.
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

void ViewSwitchMenuClicked(ProjectState& state, Host& host, ViewSwitch kind) {
  // The button is flipped first, so ViewSwitchClicked reads the new state from it.
  Invert(host, ToggleOf(kind).Source);
  ViewSwitchClicked(state, host, kind);
  if (kind != ViewSwitch::SmoothShading) ModifiedKeepingDrawings(state, host);
}

void AllSolidsButtonClicked(Host& host) {
  host.SetChecked("mi_MultiVezerlo", host.Checked("tb_MultiVezerlo"));
  FullScreenBracket(host);
}

void AllSolidsMenuClicked(Host& host) {
  Invert(host, "tb_MultiVezerlo");
  AllSolidsButtonClicked(host);
}

void LightButtonClicked(ProjectState& state, Host& host, int light) {
  const std::string n = std::to_string(light);
  const bool on = host.Checked("tb_Feny" + n);
  (light == 2 ? state.Feny2 : state.Feny1).Be = on ? 1 : 0;
  host.SetChecked("mi_Feny" + n, on);
  ModifiedKeepingDrawings(state, host);
  FullScreenBracket(host);
  host.Repaint();
}

void LightMenuClicked(ProjectState& state, Host& host, int light) {
  Invert(host, "tb_Feny" + std::to_string(light));
  LightButtonClicked(state, host, light);
}

void AxesButtonClicked(ProjectState& state, Host& host) {
  state.KoordTengelyMutat = host.Checked("tb_Koord");
  host.SetChecked("mi_Koord", state.KoordTengelyMutat);
  // In full screen only that view is refreshed; the main view is repainted only when full screen
  // is off.
  if (host.FullScreenActive()) {
    FullScreenBracket(host);
  } else {
    host.Repaint();
  }
}

void AxesMenuClicked(ProjectState& state, Host& host) {
  Invert(host, "tb_Koord");
  AxesButtonClicked(state, host);
  ModifiedKeepingDrawings(state, host);
}

void SetFaceDrawingMode(ProjectState& state, Host& host, int mod) {
  // Every item of every mode row is set, checked only in row mod; a mod outside the rows leaves
  // all of them unchecked but is still stored.
  for (int m = 0; m < static_cast<int>(kFaceDrawingItems.size()); ++m)
    for (std::string_view item : kFaceDrawingItems[static_cast<std::size_t>(m)]) host.SetChecked(item, m == mod);
  state.LapRajzolasMod = static_cast<std::uint8_t>(mod);
  host.Repaint();
}

void ChooseBackgroundColor(Host& host, const ColorChooser& chooseColor) {
  // The chooser starts at the Host's current background colour; nullopt leaves the colour box
  // unchanged.
  if (const std::optional<TColor> color = chooseColor(host.BackgroundColor())) host.SetColor("cb_HatterSzin", *color);
}

void ResetBackgroundColor(Host& host) {
  host.SetColor("cb_HatterSzin", host.Color("f_Beallitas.cb_HatterSzin"));
}

void BackgroundColorChanged(ProjectState& state, Host& host) {
  host.SetBackgroundColor(host.Color("cb_HatterSzin"));
  ModifiedKeepingDrawings(state, host);
}

void SetAsDefaultColor(Host& host, std::string_view button) {
  static constexpr std::array<std::array<std::string_view, 2>, 7> kDefaults = {{
      {"cb_HatterSzin", "f_Beallitas.cb_HatterSzin"},
      {"cb_AlakCsucsSzin", "f_Beallitas.cb_CsucsSzin"},
      {"cb_AlakElSzin", "f_Beallitas.cb_ElSzin"},
      {"cb_AlakLapSzin", "f_Beallitas.cb_LapSzin"},
      {"cb_CsucsSzin", "cb_AlakCsucsSzin"},
      {"cb_ElSzin", "cb_AlakElSzin"},
      {"cb_LapSzin", "cb_AlakLapSzin"},
  }};
  // Each pair copies one colour box to its target. The window's solid and background colours go to
  // the settings dialog, and cb_CsucsSzin, cb_ElSzin and cb_LapSzin go to the cb_Alak boxes. The
  // copy does not chain onward, and a button that is not listed does nothing.
  for (const auto& [source, target] : kDefaults)
    if (source == button) host.SetColor(target, host.Color(source));
}

void EditPanelButtonClicked(Host& host) {
  const bool visible = host.Checked("tb_SzerkPanel");
  host.SetVisible("p_Vezerlok", visible);
  host.SetChecked("mi_SzerkPanel", visible);
}

void EditPanelMenuClicked(Host& host) {
  Invert(host, "tb_SzerkPanel");
  EditPanelButtonClicked(host);
}

void SetToolBarVisibility(Host& host, std::string_view item, std::string_view toolBar) {
  host.SetVisible(toolBar, host.Checked(item));
}

void NavigateSolids(ProjectState& state, Host& host, SolidNavigation direction) {
  const int current = state.AktAlakzat;
  // For example, with AlakzatSzam 5 and AktAlakzat 4, back is true and forward false, so Next and
  // Last return early; with one solid neither direction moves.
  const bool back = current >= 1;
  const bool forward = current <= state.AlakzatSzam - 2;
  switch (direction) {
    case SolidNavigation::First:
      if (!back) return;
      state.AktAlakzat = 0;
      break;
    case SolidNavigation::Previous:
      if (!back) return;
      state.AktAlakzat = current - 1;
      break;
    case SolidNavigation::Next:
      if (!forward) return;
      state.AktAlakzat = current + 1;
      break;
    case SolidNavigation::Last:
      if (!forward) return;
      state.AktAlakzat = state.AlakzatSzam - 1;
      break;
  }
  if (state.AktAlakzat == current) return;
  AlakzatListaBetoltese(state, host);
  // The solid settings' filler, last, also sets the navigator's buttons.
  LoadCurrentSolidViews(state, host);
  host.Repaint();
}
