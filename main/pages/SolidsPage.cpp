/*
 * Handlers of the Solids page. Each works on state.Alakzatok and on AktAlakzat, the index of the
 * current solid, and most do nothing when HasCurrentSolid is false. Making another solid current
 * reloads every per-solid view through ShowCurrentSolid. A check-box toggle, a colour change or a
 * size change writes the solid's fields, then calls ModifiedKeepingDrawings and repaints. The
 * Show, Hide and Inverse commands set every solid's Lathato flag and reload the list.
 */
#include "main/pages/SolidsPage.h"

#include <string>

#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/SolidDeletion.h"
#include "model/tables/TableFilling.h"
#include "platform/core/VirtualKeys.h"

namespace {

constexpr const char* kList = "clb_AlakzatLista";

// Items index state.Alakzatok from 0, and -1 (no item) fails the test.
bool IsSolid(const ProjectState& state, int item) { return item >= 0 && item < SolidCount(state); }

// The views of a solid just made current.
void ShowCurrentSolid(ProjectState& state, Host& host) {
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  FoliaAdatokBetoltese(state, host);
  LeirasBetoltese(state, host);
  AlakzatBeallitasokBetoltese(state, host);
  host.NavigaloGombokAllapota();
}

// Ties a SolidColor to three things: its button on this page, the settings control whose colour a
// click copies, and the solid's colour field that a change writes.
struct ColorNames {
  const char* Button;
  const char* Setting;
  TColor tAlakzat::*Field;
};

ColorNames NamesOf(SolidColor which) {
  switch (which) {
    case SolidColor::Vertex: return {"cb_AlakCsucsSzin", "f_Beallitas.cb_CsucsSzin", &tAlakzat::AlapCsucsSzin};
    case SolidColor::Edge: return {"cb_AlakElSzin", "f_Beallitas.cb_ElSzin", &tAlakzat::AlapElSzin};
    // Face breaks out so the return after the switch covers Face and any other value.
    case SolidColor::Face: break;
  }
  return {"cb_AlakLapSzin", "f_Beallitas.cb_LapSzin", &tAlakzat::AlapLapSzin};
}

template <class Change>
void ForEverySolid(ProjectState& state, Host& host, Change change) {
  // Without a current solid no flag changes and the list is not reloaded.
  if (!HasCurrentSolid(state)) return;
  for (int i = 0; i < SolidCount(state); ++i) change(state.Alakzatok[static_cast<std::size_t>(i)]);
  AlakzatListaBetoltese(state, host);
  host.Repaint();
}

}  // namespace

void SolidListClick(ProjectState& state, Host& host, int item) {
  // A click on the current solid, or off every item, changes nothing.
  if (!HasCurrentSolid(state) || !IsSolid(state, item) || item == state.AktAlakzat) return;
  state.AktAlakzat = item;
  ShowCurrentSolid(state, host);
  host.SzerkesztoMezokTorlese();
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

void SolidListClickCheck(ProjectState& state, Host& host, int item) {
  if (!HasCurrentSolid(state) || !IsSolid(state, item)) return;
  IItemList& list = host.ItemList(kList);
  // The check box sets the solid's Lathato flag: 1 when checked, 0 when not.
  state.Alakzatok[static_cast<std::size_t>(item)].Lathato = list.Checked(item) ? 1 : 0;
  // Toggling another solid's box also makes that solid current.
  if (item != state.AktAlakzat) {
    state.AktAlakzat = item;
    ShowCurrentSolid(state, host);
  }
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

void SolidListMouseMove(const ProjectState& state, Host& host, int item) {
  if (IsSolid(state, item))
    host.SetHint(kList, "Current Solid: " + state.Alakzatok[static_cast<std::size_t>(item)].Nev);
}

void SolidListKeyDown(ProjectState& state, Host& host, int key) {
  if (!HasCurrentSolid(state)) return;
  // Del acts on the list's current item, while Enter renames the current solid.
  if (key == VK_DELETE) DeleteSolidClick(state, host);
  if (key == VK_RETURN) RenameSolidClick(state, host);
}

void OnlyCurrentVisibleClick(ProjectState& state, Host& host) {
  if (!HasCurrentSolid(state)) return;
  // Only the marks: the renderer shows the current solid alone meanwhile,
  // and the flags are there again when the box is unticked. The marks can
  // be clicked again once it is unticked, as after a refill of the list.
  IItemList& list = host.ItemList(kList);
  // Ticking the box clears and disables every mark; unticking checks and enables them all,
  // whatever each solid's flag holds.
  const bool mark = !host.Checked("cb_CsakAktivLathato");
  list.BeginUpdate();
  for (int i = 0; i < list.Count(); ++i) {
    list.SetChecked(i, mark);
    list.SetItemEnabled(i, mark);
  }
  list.EndUpdate();
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

void RenameSolidClick(ProjectState& state, Host& host) {
  if (!HasCurrentSolid(state)) return;
  tAlakzat& solid = CurrentSolid(state);
  // The input box starts with the current name, and whatever string it returns replaces that name.
  solid.Nev = host.InputBox("Rename Solid", "New Name of Solid:", solid.Nev);
  AlakzatListaBetoltese(state, host);
  ModifiedKeepingDrawings(state, host);
}

void DeleteSolidClick(ProjectState& state, Host& host) {
  // The list's item index is passed as it is, -1 included, and DeleteSolidCommand handles it.
  DeleteSolidCommand(state, host, host.ItemList(kList).ItemIndex());
}

void SolidColorChange(ProjectState& state, Host& host, SolidColor which) {
  if (!HasCurrentSolid(state)) return;
  const ColorNames names = NamesOf(which);
  // The member pointer picks the field: for example, Edge writes AlapElSzin from cb_AlakElSzin.
  CurrentSolid(state).*names.Field = host.Color(names.Button);
  // The edge and face colours are only new elements' defaults; the vertex
  // colour is noted beside the kept points' stamp.
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

void SolidColorClick(const ProjectState& state, Host& host, SolidColor which) {
  if (!HasCurrentSolid(state)) return;
  const ColorNames names = NamesOf(which);
  // A click loads the settings control's colour into the button: clicking cb_AlakElSzin takes the
  // colour of f_Beallitas.cb_ElSzin.
  host.SetColor(names.Button, host.Color(names.Setting));
}

void VertexColorClick(const ProjectState& state, Host& host) {
  if (HasCurrentSolid(state)) host.SetColor("cb_CsucsSzin", CurrentSolid(state).AlapCsucsSzin);
}

void SolidSizeChange(ProjectState& state, Host& host, bool edgeWidth) {
  const char* edit = edgeWidth ? "se_AlakElVastagsag" : "se_AlakCsucsMeret";
  // An empty edit, or no current solid, leaves every size as it is.
  if (!HasCurrentSolid(state) || host.Text(edit).empty()) return;
  double value = 0;
  try {
    // host.Value can throw on partial text, and that change is then ignored.
    value = host.Value(edit);
  } catch (...) {
    return;  // still being typed
  }
  // Written as !(value > 0), so zero, negative values and NaN are all refused.
  if (!(value > 0)) return;
  const float size = static_cast<float>(value);
  float tAlakzat::*field = edgeWidth ? &tAlakzat::ElVastagsagAlak : &tAlakzat::CsucsMeretAlak;
  // With tb_MultiVezerlo down every solid takes the new size; otherwise only the current one does.
  if (host.Checked("tb_MultiVezerlo")) {
    for (int i = 0; i < SolidCount(state); ++i) state.Alakzatok[static_cast<std::size_t>(i)].*field = size;
  } else {
    CurrentSolid(state).*field = size;
  }
  // Sizes are set as the frame draws.
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

void SolidLayerChange(const ProjectState& state, Host& host) {
  // A solid with no layers keeps its default layer at 0, so any other value typed is set back to
  // 0. When the text already reads "0", nothing is written.
  if (HasCurrentSolid(state) && CurrentSolid(state).Foliak.empty() && host.Text("se_AlakFolia") != "0")
    host.SetValue("se_AlakFolia", 0);
}

void ShowAllClick(ProjectState& state, Host& host) {
  ForEverySolid(state, host, [](tAlakzat& solid) { solid.Lathato = 1; });
}

void HideAllClick(ProjectState& state, Host& host) {
  ForEverySolid(state, host, [](tAlakzat& solid) { solid.Lathato = 0; });
}

void InverseHighlightClick(ProjectState& state, Host& host) {
  // Flips each flag: 0 becomes 1, and any non-zero value becomes 0.
  ForEverySolid(state, host, [](tAlakzat& solid) { solid.Lathato = solid.Lathato == 0 ? 1 : 0; });
}
