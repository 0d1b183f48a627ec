/*
 * Free routines that bring the main window's controls, and a few ProjectState fields, into line
 * after an edit, working only through Host's name-based calls. The edit lock is recomputed from
 * the pending add/edit flags on every call. Menu enabling and the navigation buttons are derived
 * from the solid count and the current solid, and the editor reset returns every element editor to
 * idle. Each control name used here must be one the Host resolves, or the Host throws.
 */
#include "main/window/WindowRoutines.h"

#include "main/window/CommandRules.h"
#include "model/tables/TableFilling.h"

namespace {

// Any pending add or edit, a running animation change, or an open dual dialog locks editing. A
// pending constant add only locks once at least one solid exists.
bool Locked(const ProjectState& s) {
  return s.CsucsFelvetel || s.ElFelvetel || s.LapFelvetel || s.FoliaFelvetel ||
         (s.KonstansFelvetel && s.AlakzatSzam > 0) || s.AnimFelvetel || s.DualisNyitva || s.CsucsSzerkesztes ||
         s.ElSzerkesztes || s.LapSzerkesztes || s.FoliaSzerkesztes || s.KonstansSzerkesztes || s.AnimModositas;
}

}  // namespace

void SzerkesztoMezokTorlese(ProjectState& state, Host& host) {
  host.SetText("cb_Konstans", "?");
  host.SetEnabled("cb_Konstans", false);
  host.SetValue("fe_KonstansErtek", 0);
  host.SetEnabled("fe_KonstansErtek", false);

  // This guard keeps Current() within range before its vertex count is read.
  if (state.AlakzatSzam > 0 && state.AktAlakzat >= 0 && state.AktAlakzat < state.AlakzatSzam) {
    // One item per vertex; a list that is shorter (a filler that failed)
    // is reset as far as it goes.
    const int vertices = static_cast<int>(state.Current().Csucsok.size());
    for (const char* list : {"clb_ElCsucsok", "clb_LapCsucsok"}) host.ItemList(list).UntickAndEnable(vertices);
  }
  // The lists are disabled after their reset, whether or not the reset ran.
  host.SetEnabled("clb_ElCsucsok", false);
  host.SetEnabled("clb_LapCsucsok", false);

  // These solid-level controls are re-enabled as part of returning to idle.
  for (const char* control : {"sg_Csucsok", "sg_Elek", "sg_Lapok", "sg_Foliak", "sg_Konstansok",
                              "clb_AlakzatLista", "b_AlakzatAtnevez", "b_AlakzatTorol", "cb_AlakCsucsSzin",
                              "cb_AlakElSzin", "cb_AlakLapSzin", "se_AlakCsucsMeret", "se_AlakElVastagsag",
                              "se_AlakFolia"})
    host.SetEnabled(control, true);

  for (const char* control : {"fe_UjCsucsX", "fe_UjCsucsY", "fe_UjCsucsZ"}) {
    host.SetText(control, "0");
    host.SetEnabled(control, false);
  }

  // The solid's default layer is read once and given to all three element editors below.
  const int defaultLayer = host.IntValue("se_AlakFolia");
  const struct {
    const char* Color;
    const char* DefaultColor;
    const char* Layer;
  } editors[] = {{"cb_CsucsSzin", "cb_AlakCsucsSzin", "se_CsucsFolia"},
                 {"cb_ElSzin", "cb_AlakElSzin", "se_ElFolia"},
                 {"cb_LapSzin", "cb_AlakLapSzin", "se_LapFolia"}};
  for (const auto& editor : editors) {
    // Each element colour editor gets the solid's matching default colour (for example,
    // cb_CsucsSzin takes cb_AlakCsucsSzin's colour).
    host.SetColor(editor.Color, host.Color(editor.DefaultColor));
    host.SetEnabled(editor.Color, false);
    host.SetValue(editor.Layer, defaultLayer);
    host.SetEnabled(editor.Layer, false);
  }

  host.SetText("fe_FoliaNev", "");
  host.SetEnabled("fe_FoliaNev", false);

  // Clears the helper-display flags and the vertex list collected for a new face.
  state.SegedCsucsMutat = false;
  state.SegedElMutat = false;
  state.SegedLapMutat = false;
  state.UjLapCsucsok.clear();
}

void NavigaloGombokAllapota(const ProjectState& state, Host& host) {
  // For example, with 3 solids and AktAlakzat 0, back is false and forward is true (0 <= 1); with
  // AktAlakzat 2, back is true and forward is false. With a single solid, all four buttons are
  // disabled.
  const bool several = state.AlakzatSzam >= 2;
  const bool back = several && state.AktAlakzat >= 1;
  const bool forward = several && state.AktAlakzat <= state.AlakzatSzam - 2;
  host.SetEnabled("tb_Elso", back);
  host.SetEnabled("tb_Elozo", back);
  host.SetEnabled("tb_Kovetkezo", forward);
  host.SetEnabled("tb_Utolso", forward);
}

void SzerkesztesZarolas(ProjectState& state, Host& host) {
  if (Locked(state)) {
    // While the dual dialog is open, the bar keeps its colour and only the commands are locked.
    if (!state.DualisNyitva) host.SetColor("sb_Info", kLockTint);
    for (const char* item : LockedCommands()) host.SetEnabled(item, false);
    // Locking stops any running animation and disables both ways of starting one.
    host.AnimacioStop();
    host.SetEnabled("tb_Play", false);
    host.SetEnabled("mi_Animacio", false);
    return;
  }
  // Unlocking restores the plain bar colour. The play buttons are then set by
  // AnimacioGombokFrissitese from the state rather than being enabled outright.
  host.SetColor("sb_Info", clBtnFace);
  for (const char* item : LockedCommands()) host.SetEnabled(item, true);
  host.SetEnabled("mi_Animacio", true);
  AnimacioGombokFrissitese(state, host);
}

void MenukEngedelyezese(const ProjectState& state, Host& host) {
  // Any nonzero solid count enables every solid command; zero disables them all.
  const bool any = state.AlakzatSzam != 0;
  for (const char* item : SolidCommands()) host.SetEnabled(item, any);
}
