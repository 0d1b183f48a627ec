/*
 * Rebuilds the main window's tables, lists and solid controls from the project state through the
 * Host interface. Each table filler clears its grid, returns with it empty when the project has no
 * solid, and otherwise hands the grid a row source and a row count instead of writing cells. The
 * element fillers share a ShowableVertices object, so LoadCurrentSolidViews works out the vertex
 * bound once for the vertex, edge and face tables. Guarded turns failures into error boxes. A
 * table with an element that cannot be shown gets the rows before it, then throws, so the grid
 * keeps those rows and the box names the element.
 */
#include "model/tables/TableFilling.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Messages.h"
#include "model/tables/RowSources.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

namespace {

// Runs one filler and turns any failure into its error box.
template <class Fill>
void Guarded(Host& host, const char* message, const char* caption, Fill fill) {
  // The catch-all covers the out_of_range throws below and anything a Host call or a row source
  // throws during the fill. Nothing propagates, so a caller running several fillers in a row goes
  // on to the next one.
  try {
    fill();
  } catch (...) {
    ShowOkMessage(host, message, caption, MsgDlgType::Error);
  }
}

int Count(std::size_t n) { return static_cast<int>(n); }

// Every filler tests this before it reads CurrentSolid, which is why an empty project leaves each
// table cleared and empty.
bool HasSolid(const ProjectState& state) { return state.AlakzatSzam >= 1; }

}  // namespace

namespace {

// Hands `table` its rows: the elements and the new-entry row, or, when an
// element cannot be shown, the rows before it and the failure.
void HandOverElementRows(ITable& table, int showable, std::size_t elements, RowSource source) {
  // Example: with 5 vertices where vertex 3 cannot be named, showable is 2. The grid gets 2 rows
  // and the message names element 3. With all 5 showable, the grid gets 6 rows, the last one being
  // the new-entry row.
  if (showable < Count(elements)) {
    // The rows are handed over before the throw, so the grid still shows the good part; the
    // new-entry row is left out.
    table.SetRowSource(showable, std::move(source));
    throw std::out_of_range("Element " + std::to_string(showable + 1) + " cannot be shown");
  }
  table.SetRowSource(showable + 1, std::move(source));
}

// The current solid's ShowableVertexRows, worked out once for the element
// tables filled one after the other: filling changes no vertex.
class ShowableVertices {
 public:
  // The first call computes the bound and later calls reuse it, whatever solid they pass. Each
  // object is therefore made fresh for one load of the current solid.
  int Of(const tAlakzat& solid) {
    if (!rows_) rows_ = ShowableVertexRows(solid);
    return *rows_;
  }

 private:
  std::optional<int> rows_;
};

void FillVertexTable(ProjectState& state, Host& host, ShowableVertices& vertices) {
  Guarded(host, "Error when Loading Vertex Data!", "Error", [&] {
    ITable& table = host.Table(VerticesTable.Control);
    table.Clear();
    if (!HasSolid(state)) return;
    const tAlakzat& solid = CurrentSolid(state);
    const int showable = vertices.Of(solid);
    // Both vertex check lists get as many items as the table has showable rows, so item k exists
    // only while vertex k + 1 can be named.
    for (const char* name : {f_Main::clb_ElCsucsok, f_Main::clb_LapCsucsok}) {
      IItemList& list = host.ItemList(name);
      list.Clear();
      list.SetItemSource(showable, VertexNames(state, state.AktAlakzat));
    }
    // The check lists are filled before this call, so they keep their items even when
    // HandOverElementRows throws.
    HandOverElementRows(table, showable, solid.Csucsok.size(), VertexRows(state, state.AktAlakzat));
  });
}

void FillEdgeTable(ProjectState& state, Host& host, ShowableVertices& vertices) {
  Guarded(host, "Error when Loading Edge Data!", "ERROR", [&] {
    ITable& table = host.Table(EdgesTable.Control);
    table.Clear();
    if (!HasSolid(state)) return;
    const tAlakzat& solid = CurrentSolid(state);
    // No edges ask for no pass over the vertices.
    const int showable = solid.Elek.empty() ? 0 : ShowableEdgeRows(solid, vertices.Of(solid));
    HandOverElementRows(table, showable, solid.Elek.size(), EdgeRows(state, state.AktAlakzat));
  });
}

void FillFaceTable(ProjectState& state, Host& host, ShowableVertices& vertices) {
  Guarded(host, "Error when Loading Face Data!", "Error", [&] {
    ITable& table = host.Table(FacesTable.Control);
    table.Clear();
    if (!HasSolid(state)) return;
    const tAlakzat& solid = CurrentSolid(state);
    // With no faces, showable and the element count are both 0, so the normal branch runs and the
    // grid gets just the new-entry row.
    const int showable = solid.Lapok.empty() ? 0 : ShowableFaceRows(solid, vertices.Of(solid));
    HandOverElementRows(table, showable, solid.Lapok.size(), FaceRows(state, state.AktAlakzat));
  });
}

}  // namespace

// A fresh cache on each call means the vertices are scanned anew every time one table is reloaded
// on its own.
void CsucsAdatokBetoltese(ProjectState& state, Host& host) {
  ShowableVertices vertices;
  FillVertexTable(state, host, vertices);
}

void ElAdatokBetoltese(ProjectState& state, Host& host) {
  ShowableVertices vertices;
  FillEdgeTable(state, host, vertices);
}

void LapAdatokBetoltese(ProjectState& state, Host& host) {
  ShowableVertices vertices;
  FillFaceTable(state, host, vertices);
}

void FoliaAdatokBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Layer Data!", "Error", [&] {
    ITable& table = host.Table(LayersTable.Control);
    table.Clear();
    if (!HasSolid(state)) return;
    const int layers = Count(CurrentSolid(state).Foliak.size());
    // Layers have no showability limit: every layer plus the new-entry row is handed over.
    table.SetRowSource(layers + 1, LayerRows(state, state.AktAlakzat));
    // A spin edit keeps its value while the value is still a layer.
    for (const char* spin : {f_Main::se_AlakFolia, f_Main::se_CsucsFolia, f_Main::se_ElFolia, f_Main::se_LapFolia}) {
      // The value is read before the maximum changes, and a value above the layer count falls back
      // to 0, not to the maximum. Example: with 3 layers, a spin at 2 stays 2 and a spin at 5
      // becomes 0.
      const int value = host.IntValue(spin);
      host.SetMaxValue(spin, layers);
      host.SetValue(spin, value > layers ? 0 : value);
    }
  });
}

void KonstansAdatokBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Constant Data!", "Error", [&] {
    ITable& table = host.Table(ConstantsTable.Control);
    table.Clear();
    // The letter set is emptied before the no-solid return, so it stays empty when there is no
    // solid.
    state.KonstansBetuHalmaz.reset();
    if (!HasSolid(state)) return;
    // A letter without its value ends the rows that can be shown.
    const int letters = Count(state.KonstansBetuk.size());
    // Example: letters "ABC" with two values give constants 2. A and B are marked in the set, the
    // grid gets 2 rows, and the message names constant 3. The unsigned char cast keeps letter
    // codes above 127 from indexing negatively.
    const int constants = std::min(letters, Count(state.KonstansErtekek.size()));
    for (int i = 0; i < constants; ++i)
      state.KonstansBetuHalmaz.set(static_cast<unsigned char>(state.KonstansBetuk[static_cast<std::size_t>(i)]));
    if (constants < letters) {
      table.SetRowSource(constants, ConstantRows(state));
      throw std::out_of_range("Constant " + std::to_string(constants + 1) + " has no value");
    }
    table.SetRowSource(constants + 1, ConstantRows(state));
  });
}

void LeirasBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Solid Data!", "Error", [&] {
    // With no solid only the editor is disabled; both description texts keep what they showed
    // before.
    if (!HasSolid(state)) {
      host.SetEnabled(f_Main::re_Leiras, false);
      return;
    }
    const tAlakzat& solid = CurrentSolid(state);
    host.SetEnabled(f_Main::re_Leiras, true);
    host.SetText(f_Main::re_Leiras, solid.Leiras);
    host.SetText(f_Main::re_LeirasRO, solid.Eredet);
  });
}

void AlakzatListaBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Solid List!", "Error", [&] {
    IItemList& list = host.ItemList(f_Main::clb_AlakzatLista);
    {
      // The bracket's scope ends before the italic, index and enabling calls, and it still closes
      // the update when at() throws part-way.
      UpdateBracket bracket(list);
      list.Clear();
      for (int i = 0; i < state.AlakzatSzam; ++i) {
        const tAlakzat& solid = state.Alakzatok.at(static_cast<std::size_t>(i));
        // Items read "1. name", numbered from 1, and the tick mirrors the solid's visibility flag.
        const int item = list.Add(std::to_string(i + 1) + ". " + solid.Nev);
        list.SetChecked(item, solid.Lathato != 0);
      }
    }
    list.SetItalic(false);
    // A negative AktAlakzat means no current solid; an italic placeholder item is then added after
    // the bracket has closed.
    if (state.AktAlakzat >= 0) {
      list.SetItemIndex(state.AktAlakzat);
    } else {
      list.SetItalic(true);
      list.Add("There is no Solid in the Project");
    }
    AnimacioGombokFrissitese(state, host);

    const bool any = HasSolid(state);
    if (any) {
      for (const char* control : {f_Main::b_AlakzatAtnevez, f_Main::b_AlakzatTorol, f_Main::clb_AlakzatLista,
                                  f_Main::re_Leiras, f_Main::cb_CsakAktivLathato})
        host.SetEnabled(control, true);
      // Only the current solid is drawn, so the visibility ticks are frozen.
      const bool ticksEnabled = !host.Checked(f_Main::cb_CsakAktivLathato);
      UpdateBracket bracket(list);
      for (int i = 0; i < list.Count(); ++i) list.SetItemEnabled(i, ticksEnabled);
    } else {
      for (const char* control : {f_Main::b_AlakzatAtnevez, f_Main::b_AlakzatTorol, f_Main::clb_AlakzatLista})
        host.SetEnabled(control, false);
      // With no solid the "only current visible" box is unticked as well as disabled, so it starts
      // unticked when a solid appears.
      host.SetChecked(f_Main::cb_CsakAktivLathato, false);
      host.SetEnabled(f_Main::cb_CsakAktivLathato, false);
      host.SetEnabled(f_Main::re_Leiras, false);
    }
    // These controls follow `any` in both branches: enabled exactly while the project has a solid.
    for (const char* control :
         {f_Main::cb_AlakCsucsSzin, f_Main::cb_AlakElSzin, f_Main::cb_AlakLapSzin, f_Main::se_AlakCsucsMeret,
          f_Main::se_AlakElVastagsag, f_Main::se_AlakFolia, f_Main::tb_CsucsMutat, f_Main::tb_ElMutat,
          f_Main::tb_LapMutat, f_Main::tb_Szivarvany, f_Main::tb_Sorszamok, f_Main::tb_SmoothShade,
          f_Main::tb_MultiVezerlo, f_Main::tb_Feny1, f_Main::tb_Feny2})
      host.SetEnabled(control, any);
    host.NavigaloGombokAllapota();
  });
}

namespace {

// The controls of a light on the Lights page.
struct LightControls {
  const char* Position[3];
  const char* Intensity;
  const char* FollowsCamera;
  const char* Diffuse;
};

constexpr LightControls kLightControls[] = {
    {{f_Main::le_Feny1PozX, f_Main::le_Feny1PozY, f_Main::le_Feny1PozZ},
     f_Main::se_Feny1Int,
     f_Main::cb_KameraFeny1,
     f_Main::cb_Feny1SzortFeny},
    {{f_Main::le_Feny2PozX, f_Main::le_Feny2PozY, f_Main::le_Feny2PozZ},
     f_Main::se_Feny2Int,
     f_Main::cb_KameraFeny2,
     f_Main::cb_Feny2SzortFeny},
};

void EnableLightControls(Host& host, const LightControls& light) {
  if (!host.Checked(light.FollowsCamera))
    for (const char* axis : light.Position) host.SetEnabled(axis, true);
  for (const char* control : {light.Intensity, light.FollowsCamera, light.Diffuse}) host.SetEnabled(control, true);
}

void DisableLightControls(Host& host, const LightControls& light) {
  for (const char* axis : light.Position) host.SetEnabled(axis, false);
  for (const char* control : {light.Intensity, light.FollowsCamera, light.Diffuse}) host.SetEnabled(control, false);
}

}  // namespace

// Not wrapped in Guarded, so a throw from a Host call reaches the caller and skips whatever that
// caller runs next.
void AlakzatBeallitasokBetoltese(ProjectState& state, Host& host) {
  // With no solid, the display ticks and lights are unticked and every light control is disabled;
  // colours and spin values keep what they showed.
  if (!HasSolid(state)) {
    for (const char* control : {f_Main::tb_CsucsMutat, f_Main::tb_ElMutat, f_Main::tb_LapMutat, f_Main::mi_SzCsucsMutat,
                                f_Main::mi_SzElMutat, f_Main::mi_SzLapMutat, f_Main::mi_CsucsSzamMutat,
                                f_Main::mi_ElSzamMutat, f_Main::mi_LapSzamMutat, f_Main::tb_Feny1, f_Main::tb_Feny2})
      host.SetChecked(control, false);
    for (const LightControls& light : kLightControls) DisableLightControls(host, light);
    host.SetEnabled(f_Main::cb_Csillog, false);
    host.SetEnabled(f_Main::cb_KornyFeny, false);
    for (const char* control : {f_Main::cb_KameraFeny1, f_Main::cb_KameraFeny2, f_Main::cb_Csillog})
      host.SetChecked(control, false);
    return;
  }
  const tAlakzat& solid = CurrentSolid(state);
  host.SetColor(f_Main::cb_AlakCsucsSzin, solid.AlapCsucsSzin);
  host.SetColor(f_Main::cb_AlakElSzin, solid.AlapElSzin);
  host.SetColor(f_Main::cb_AlakLapSzin, solid.AlapLapSzin);
  // The general colour pickers get the same base colours as the solid pickers above them.
  host.SetColor(f_Main::cb_CsucsSzin, solid.AlapCsucsSzin);
  host.SetColor(f_Main::cb_ElSzin, solid.AlapElSzin);
  host.SetColor(f_Main::cb_LapSzin, solid.AlapLapSzin);
  host.SetValue(f_Main::se_AlakCsucsMeret, solid.CsucsMeretAlak);
  host.SetValue(f_Main::se_AlakElVastagsag, solid.ElVastagsagAlak);
  host.SetValue(f_Main::se_AlakFolia, solid.AlapFolia);
  host.SetChecked(f_Main::tb_CsucsMutat, solid.CsucsokMutat != 0);
  host.SetChecked(f_Main::tb_ElMutat, solid.ElekMutat != 0);
  host.SetChecked(f_Main::tb_LapMutat, solid.LapokMutat != 0);
  host.SetChecked(f_Main::mi_SzCsucsMutat, solid.SzinesCsucsok != 0);
  host.SetChecked(f_Main::mi_SzElMutat, solid.SzinesElek != 0);
  host.SetChecked(f_Main::mi_SzLapMutat, solid.SzinesLapok != 0);
  host.SetChecked(f_Main::mi_CsucsSzamMutat, solid.CsucsCimkeMutat != 0);
  host.SetChecked(f_Main::mi_ElSzamMutat, solid.ElCimkeMutat != 0);
  host.SetChecked(f_Main::mi_LapSzamMutat, solid.LapCimkeMutat != 0);
  host.SetChecked(f_Main::tb_Feny1, state.Feny1.Be != 0);
  host.SetChecked(f_Main::tb_Feny2, state.Feny2.Be != 0);
  // The background comes from the picker's current colour, not from the solid.
  host.SetBackgroundColor(host.Color(f_Main::cb_HatterSzin));
  // The main menu items mirror the same flags as the tool buttons and the popup items set above.
  host.SetChecked(f_Main::mi_CsucsokMegjelenitese, solid.CsucsokMutat != 0);
  host.SetChecked(f_Main::mi_ElekMegjelenitese, solid.ElekMutat != 0);
  host.SetChecked(f_Main::mi_LapokMegjelenitese, solid.LapokMutat != 0);
  host.SetChecked(f_Main::mi_SzinesCsucsok, solid.SzinesCsucsok != 0);
  host.SetChecked(f_Main::mi_SzinesElek, solid.SzinesElek != 0);
  host.SetChecked(f_Main::mi_SzinesLapok, solid.SzinesLapok != 0);
  host.SetChecked(f_Main::mi_CsucsSorszam, solid.CsucsCimkeMutat != 0);
  host.SetChecked(f_Main::mi_Feny1, state.Feny1.Be != 0);
  host.SetChecked(f_Main::mi_Feny2, state.Feny2.Be != 0);
  host.SetChecked(f_Main::mi_SmoothShade, solid.SimaArnyalas != 0);
  host.SetChecked(f_Main::tb_SmoothShade, solid.SimaArnyalas != 0);
  // Position fields stay disabled from an earlier call while a light follows the camera, because
  // EnableLightControls only ever enables them.
  for (const LightControls& light : kLightControls) EnableLightControls(host, light);
  host.SetEnabled(f_Main::cb_Csillog, true);
  host.SetEnabled(f_Main::cb_KornyFeny, true);
}

// Stop is always disabled here, so any refresh of these buttons leaves the animation shown as
// stopped.
void AnimacioGombokFrissitese(ProjectState& state, Host& host) {
  bool anySteps = false;
  for (int i = 0; i < SolidCount(state); ++i)
    anySteps = anySteps || !state.Alakzatok[static_cast<std::size_t>(i)].AnimLepesek.empty();
  host.SetEnabled(f_Main::mi_AnimacioStart, anySteps);
  host.SetEnabled(f_Main::tb_Play, anySteps);
  host.SetEnabled(f_Main::mi_AnimacioStop, false);
  host.SetEnabled(f_Main::tb_Stop, false);
}

// The three element tables share one cache. Each guarded loader's failure lets the next still run,
// and the unguarded settings loader comes last.
void LoadCurrentSolidViews(ProjectState& state, Host& host) {
  ShowableVertices vertices;
  FillVertexTable(state, host, vertices);
  FillEdgeTable(state, host, vertices);
  FillFaceTable(state, host, vertices);
  FoliaAdatokBetoltese(state, host);
  KonstansAdatokBetoltese(state, host);
  LeirasBetoltese(state, host);
  AlakzatBeallitasokBetoltese(state, host);
}

void LoadProjectViews(ProjectState& state, Host& host) {
  // A throw from the settings loader ends LoadCurrentSolidViews early and skips the solid list
  // refresh.
  LoadCurrentSolidViews(state, host);
  AlakzatListaBetoltese(state, host);
}
