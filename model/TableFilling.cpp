/*
 * Fills the main window's editor tables and lists from the current solid and from the project's
 * named constants. Each loader clears its view, returns early when no solid is counted, and then
 * writes one row per element followed by a bold entry row for a new element. Row filling sits
 * inside an UpdateBracket, and the whole loader sits inside Guarded, so any exception, such as an
 * out-of-range at() on a bad vertex or label number, ends the fill with a message box.
 * KonstansAdatokBetoltese rebuilds KonstansBetuHalmaz, which CoordinateText reads, so vertex
 * coordinates show constant letters only once the constants have been loaded.
 */
#include "model/TableFilling.h"

#include <string>
#include <vector>

#include "platform/core/NumberText.h"

namespace {

// Closes an update bracket however the filling ends.
template <typename View>
class UpdateBracket {
 public:
  // Each BeginUpdate gets exactly one EndUpdate. The destructor runs even when an exception leaves
  // the fill, and copying is deleted so that no second object can close the bracket again.
  explicit UpdateBracket(View& view) : view_(view) { view_.BeginUpdate(); }
  ~UpdateBracket() { view_.EndUpdate(); }
  UpdateBracket(const UpdateBracket&) = delete;
  UpdateBracket& operator=(const UpdateBracket&) = delete;

 private:
  View& view_;
};

// Runs a filler; any failure ends in its message box.
template <typename Fill>
void Guarded(Host& host, const char* message, const char* caption, Fill fill) {
  // Every exception is swallowed after the message, so a view cleared at the start of the fill may
  // be left empty or partly filled.
  try {
    fill();
  } catch (...) {
    host.UzenetAblak(message, caption, MsgDlgType::Error, mbOK, {"OK"});
  }
}

const tAlakzat& CurrentSolid(const ProjectState& state) {
  // at() throws when AktAlakzat is -1, because the cast turns it into a huge index, and Guarded
  // then reports the failure.
  return state.Alakzatok.at(static_cast<std::size_t>(state.AktAlakzat));
}

std::string Label(const std::vector<std::string>& labels, std::int32_t cimke) {
  // Labels are 1-based, so label 3 is labels[2]. A label of 0 wraps to the largest index and makes
  // at() throw.
  return labels.at(static_cast<std::size_t>(cimke) - 1);
}

// An element in its own row: its label, or its number.
std::string OwnName(const std::vector<std::string>& labels, std::int32_t cimke, int number) {
  // Label 0 or any negative label shows the 1-based number instead, so the third vertex without a
  // label reads "3".
  return cimke < 1 ? std::to_string(number) : Label(labels, cimke);
}

// Vertex n named inside another element's cell.
std::string VertexName(const tAlakzat& solid, std::int32_t n) {
  const tCsucs& vertex = solid.Csucsok.at(static_cast<std::size_t>(n) - 1);
  // Only a label of exactly 0 falls back to the number, and n must be 1-based: vertex 0 wraps and
  // at() throws.
  return vertex.Cimke != 0 ? Label(solid.CsucsCimkek, vertex.Cimke) : std::to_string(n);
}

std::string CoordinateText(const ProjectState& state, float value, std::uint8_t constant, char sign) {
  // An index past the constant list, such as KonstansNincs (100) when fewer constants exist, falls
  // through to the number. So does a letter whose bit is not set in KonstansBetuHalmaz.
  if (constant < state.KonstansBetuk.size()) {
    const char letter = state.KonstansBetuk[constant];
    // If constant 0 is 'a' and its bit is set, sign '-' gives "-a" and any other sign gives "a".
    if (state.KonstansBetuHalmaz[static_cast<unsigned char>(letter)])
      return (sign == '-' ? "-" : "") + std::string(1, letter);
  }
  return FormatFixedLocal(value, 6);
}

// A zero sign gives an empty cell; any other character is shown as it is.
std::string SignText(char sign) { return sign == 0 ? std::string() : std::string(1, sign); }

// Appends the new-entry row: bold column 0 with `first` and "?" in the
// columns from `firstQuestion` on.
void AddEntryRow(ITable& table, const std::string& first, int firstQuestion) {
  table.AddRows(1);
  // The new row is the last one, so a table with 3 element rows gets its entry row at index 3.
  const int row = table.RowCount() - 1;
  table.SetCellBold(0, row);
  if (!first.empty()) table.SetCellText(0, row, first);
  // Every caller passes 1, so each column after the first shows "?" until the user types a value.
  for (int c = firstQuestion; c < table.ColumnCount(); ++c) table.SetCellText(c, row, "?");
}

// These four spin edits choose a layer number; their maximum follows the current solid's layer
// count.
constexpr const char* kLayerSpinEdits[] = {"se_AlakFolia", "se_CsucsFolia", "se_ElFolia", "se_LapFolia"};

}  // namespace

void CsucsAdatokBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Vertex Data!", "Error", [&] {
    ITable& table = host.Table("sg_Csucsok");
    table.Clear();
    // With no solid counted, the table stays empty without an entry row, and the vertex lists keep
    // their old items.
    if (state.AlakzatSzam < 1) return;
    const tAlakzat& solid = CurrentSolid(state);
    const int count = static_cast<int>(solid.Csucsok.size());
    {
      UpdateBracket bracket(table);
      table.AddRows(count);
      for (int i = 0; i < count; ++i) {
        const tCsucs& v = solid.Csucsok[static_cast<std::size_t>(i)];
        table.SetCellBold(0, i);
        table.SetCellText(0, i, OwnName(solid.CsucsCimkek, v.Cimke, i + 1));
        table.SetCellText(1, i, CoordinateText(state, v.X, v.KonstansX, v.ElojelX));
        table.SetCellText(2, i, CoordinateText(state, v.Y, v.KonstansY, v.ElojelY));
        table.SetCellText(3, i, CoordinateText(state, v.Z, v.KonstansZ, v.ElojelZ));
        table.SetCellColor(4, i, v.Szin);
        // The colour cell shows the vertex colour and has no text.
        table.SetCellText(4, i, "");
        table.SetCellText(5, i, std::to_string(v.Folia));
      }
    }
    // The entry row offers the next number, so with 3 vertices it shows "4".
    AddEntryRow(table, std::to_string(count + 1), 1);

    IItemList& edgeList = host.ItemList("clb_ElCsucsok");
    IItemList& faceList = host.ItemList("clb_LapCsucsok");
    // Both list brackets close when the lambda ends, in reverse order of creation, after the lists
    // are refilled.
    UpdateBracket edgeBracket(edgeList);
    UpdateBracket faceBracket(faceList);
    edgeList.Clear();
    faceList.Clear();
    // Item k of each list names vertex k+1, using its label when it has one, so list positions
    // match vertex numbers.
    for (int n = 1; n <= count; ++n) {
      const std::string name = VertexName(solid, n);
      edgeList.Add(name);
      faceList.Add(name);
    }
  });
}

void ElAdatokBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Edge Data!", "ERROR", [&] {
    ITable& table = host.Table("sg_Elek");
    table.Clear();
    if (state.AlakzatSzam < 1) return;
    const tAlakzat& solid = CurrentSolid(state);
    const int count = static_cast<int>(solid.Elek.size());
    {
      UpdateBracket bracket(table);
      table.AddRows(count);
      for (int i = 0; i < count; ++i) {
        const tEl& e = solid.Elek[static_cast<std::size_t>(i)];
        table.SetCellBold(0, i);
        table.SetCellText(0, i, OwnName(solid.ElCimkek, e.Cimke, i + 1));
        // The vertex numbers of an edge go through VertexName, so a number of 0 or one past the
        // vertex count throws and the message box appears.
        table.SetCellText(1, i, VertexName(solid, e.Csucs1));
        table.SetCellText(2, i, VertexName(solid, e.Csucs2));
        table.SetCellColor(3, i, e.Szin);
        table.SetCellText(3, i, "");
        table.SetCellText(4, i, std::to_string(e.Folia));
      }
    }
    AddEntryRow(table, std::to_string(count + 1), 1);
  });
}

void LapAdatokBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Face Data!", "Error", [&] {
    ITable& table = host.Table("sg_Lapok");
    table.Clear();
    if (state.AlakzatSzam < 1) return;
    const tAlakzat& solid = CurrentSolid(state);
    const int count = static_cast<int>(solid.Lapok.size());
    {
      UpdateBracket bracket(table);
      table.AddRows(count);
      for (int i = 0; i < count; ++i) {
        const tLap& f = solid.Lapok[static_cast<std::size_t>(i)];
        std::string vertices;
        for (std::size_t k = 0; k < f.Csucsok.size(); ++k) {
          // The face's vertices are joined by ';': vertices 1, 2 and 5, with 5 labelled "top",
          // give "1;2;top".
          vertices += VertexName(solid, f.Csucsok[k]);
          if (k + 1 < f.Csucsok.size()) vertices += ';';
        }
        table.SetCellBold(0, i);
        table.SetCellText(0, i, OwnName(solid.LapCimkek, f.Cimke, i + 1));
        table.SetCellText(1, i, vertices);
        table.SetCellText(2, i, SignText(f.Elojel));
        table.SetCellColor(3, i, f.Szin);
        table.SetCellText(3, i, "");
        table.SetCellText(4, i, std::to_string(f.Folia));
      }
    }
    AddEntryRow(table, std::to_string(count + 1), 1);
  });
}

void FoliaAdatokBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Layer Data!", "Error", [&] {
    ITable& table = host.Table("sg_Foliak");
    table.Clear();
    if (state.AlakzatSzam < 1) return;
    const tAlakzat& solid = CurrentSolid(state);
    const int count = static_cast<int>(solid.Foliak.size());
    {
      UpdateBracket bracket(table);
      table.AddRows(count);
      for (int i = 0; i < count; ++i) {
        const tFolia& layer = solid.Foliak[static_cast<std::size_t>(i)];
        table.SetCellBold(0, i);
        table.SetCellChecked(1, i, layer.Lathato != 0);
        table.SetCellText(2, i, layer.Nev);
      }
    }
    // Layer rows have no number in column 0, so the entry row's first cell stays blank and only
    // its bold style is set.
    AddEntryRow(table, "", 1);

    for (const char* spinEdit : kLayerSpinEdits) {
      // The remembered value is read before the maximum changes. A value above the new count
      // becomes 0, the number for no layer: a spin at 4 on a solid with 2 layers gets maximum 2
      // and value 0.
      const int remembered = host.IntValue(spinEdit);
      host.SetMaxValue(spinEdit, count);
      host.SetValue(spinEdit, remembered > count ? 0 : remembered);
    }
  });
}

void KonstansAdatokBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Constant Data!", "Error", [&] {
    ITable& table = host.Table("sg_Konstansok");
    table.Clear();
    // The set is emptied even when no solid is counted, so vertex coordinates then show numbers
    // only.
    state.KonstansBetuHalmaz.reset();
    if (state.AlakzatSzam < 1) return;
    const int count = static_cast<int>(state.KonstansBetuk.size());
    {
      UpdateBracket bracket(table);
      table.AddRows(count);
      for (int i = 0; i < count; ++i) {
        const char letter = state.KonstansBetuk[static_cast<std::size_t>(i)];
        table.SetCellBold(0, i);
        table.SetCellText(1, i, std::string(1, letter));
        // Values are read with at(), so a value list shorter than the letter list throws partway
        // through the rows.
        table.SetCellText(2, i, FormatFixedLocal(state.KonstansErtekek.at(static_cast<std::size_t>(i)), 6));
        // Each listed letter's bit is set here; CoordinateText shows a letter only when its bit is
        // set.
        state.KonstansBetuHalmaz.set(static_cast<unsigned char>(letter));
      }
    }
    AddEntryRow(table, "", 1);
  });
}

void LeirasBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Solid Data!", "Error", [&] {
    // With no solid counted, only the editor is disabled; both description texts keep what they
    // last showed.
    if (state.AlakzatSzam < 1) {
      host.SetEnabled("re_Leiras", false);
      return;
    }
    const tAlakzat& solid = CurrentSolid(state);
    host.SetEnabled("re_Leiras", true);
    host.SetText("re_Leiras", solid.Leiras);
    // The read-only box shows Eredet beside the editable Leiras.
    host.SetText("re_LeirasRO", solid.Eredet);
  });
}

void AlakzatListaBetoltese(ProjectState& state, Host& host) {
  Guarded(host, "Error when Loading Solid List!", "Error", [&] {
    IItemList& list = host.ItemList("clb_AlakzatLista");
    list.Clear();
    {
      UpdateBracket bracket(list);
      for (int i = 0; i < state.AlakzatSzam; ++i) {
        const tAlakzat& solid = state.Alakzatok.at(static_cast<std::size_t>(i));
        // Items read as "1. " followed by the solid name, with the check mark showing whether the
        // solid is visible.
        const int item = list.Add(std::to_string(i + 1) + ". " + solid.Nev);
        list.SetChecked(item, solid.Lathato != 0);
      }
    }
    list.SetItalic(false);
    // The placeholder item is added whenever AktAlakzat is negative, after the solid items.
    if (state.AktAlakzat >= 0) {
      list.SetItemIndex(state.AktAlakzat);
    } else {
      list.SetItalic(true);
      list.Add("There is no Solid in the Project");
    }
    AnimacioGombokFrissitese(state, host);

    const bool any = state.AlakzatSzam > 0;
    if (any) {
      for (const char* control : {"b_AlakzatAtnevez", "b_AlakzatTorol", "clb_AlakzatLista", "re_Leiras",
                                  "cb_CsakAktivLathato"})
        host.SetEnabled(control, true);
      const bool onlyCurrent = host.Checked("cb_CsakAktivLathato");
      // When only the current solid is to be shown, every item's check box is disabled.
      for (int i = 0; i < list.Count(); ++i) list.SetItemEnabled(i, !onlyCurrent);
    } else {
      for (const char* control : {"b_AlakzatAtnevez", "b_AlakzatTorol", "clb_AlakzatLista"})
        host.SetEnabled(control, false);
      host.SetChecked("cb_CsakAktivLathato", false);
      host.SetEnabled("cb_CsakAktivLathato", false);
      host.SetEnabled("re_Leiras", false);
    }
    // These per-solid controls follow the solid count alone: they are enabled when at least one
    // solid exists.
    for (const char* control :
         {"cb_AlakCsucsSzin", "cb_AlakElSzin", "cb_AlakLapSzin", "se_AlakCsucsMeret", "se_AlakElVastagsag",
          "se_AlakFolia", "tb_CsucsMutat", "tb_ElMutat", "tb_LapMutat", "tb_Szivarvany", "tb_Sorszamok",
          "tb_SmoothShade", "tb_MultiVezerlo", "tb_Feny1", "tb_Feny2"})
      host.SetEnabled(control, any);
    host.NavigaloGombokAllapota();
  });
}

void AlakzatBeallitasokBetoltese(ProjectState& state, Host& host) {
  constexpr const char* kLight1Position[] = {"le_Feny1PozX", "le_Feny1PozY", "le_Feny1PozZ"};
  constexpr const char* kLight2Position[] = {"le_Feny2PozX", "le_Feny2PozY", "le_Feny2PozZ"};
  constexpr const char* kLightControls[] = {"se_Feny1Int", "cb_KameraFeny1", "cb_Feny1SzortFeny",
                                            "se_Feny2Int", "cb_KameraFeny2", "cb_Feny2SzortFeny",
                                            "cb_Csillog",  "cb_KornyFeny"};
  // With no solid counted, the display toggles and lights are unticked and every light control is
  // disabled.
  if (state.AlakzatSzam < 1) {
    for (const char* control : {"tb_CsucsMutat", "tb_ElMutat", "tb_LapMutat", "mi_SzCsucsMutat", "mi_SzElMutat",
                                "mi_SzLapMutat", "mi_CsucsSzamMutat", "mi_ElSzamMutat", "mi_LapSzamMutat", "tb_Feny1",
                                "tb_Feny2"})
      host.SetChecked(control, false);
    for (const char* control : kLight1Position) host.SetEnabled(control, false);
    for (const char* control : kLight2Position) host.SetEnabled(control, false);
    for (const char* control : kLightControls) host.SetEnabled(control, false);
    for (const char* control : {"cb_KameraFeny1", "cb_KameraFeny2", "cb_Csillog"}) host.SetChecked(control, false);
    return;
  }
  const tAlakzat& solid = CurrentSolid(state);
  host.SetColor("cb_AlakCsucsSzin", solid.AlapCsucsSzin);
  host.SetColor("cb_AlakElSzin", solid.AlapElSzin);
  host.SetColor("cb_AlakLapSzin", solid.AlapLapSzin);
  host.SetColor("cb_CsucsSzin", solid.AlapCsucsSzin);
  host.SetColor("cb_ElSzin", solid.AlapElSzin);
  host.SetColor("cb_LapSzin", solid.AlapLapSzin);
  host.SetValue("se_AlakCsucsMeret", solid.CsucsMeretAlak);
  host.SetValue("se_AlakElVastagsag", solid.ElVastagsagAlak);
  host.SetValue("se_AlakFolia", solid.AlapFolia);
  host.SetChecked("tb_CsucsMutat", solid.CsucsokMutat != 0);
  host.SetChecked("tb_ElMutat", solid.ElekMutat != 0);
  host.SetChecked("tb_LapMutat", solid.LapokMutat != 0);
  host.SetChecked("mi_SzCsucsMutat", solid.SzinesCsucsok != 0);
  host.SetChecked("mi_SzElMutat", solid.SzinesElek != 0);
  host.SetChecked("mi_SzLapMutat", solid.SzinesLapok != 0);
  host.SetChecked("mi_CsucsSzamMutat", solid.CsucsCimkeMutat != 0);
  host.SetChecked("mi_ElSzamMutat", solid.ElCimkeMutat != 0);
  host.SetChecked("mi_LapSzamMutat", solid.LapCimkeMutat != 0);
  host.SetChecked("tb_Feny1", state.Feny1.Be != 0);
  host.SetChecked("tb_Feny2", state.Feny2.Be != 0);
  host.SetBackgroundColor(host.Color("cb_HatterSzin"));
  host.SetChecked("mi_CsucsokMegjelenitese", solid.CsucsokMutat != 0);
  host.SetChecked("mi_ElekMegjelenitese", solid.ElekMutat != 0);
  host.SetChecked("mi_LapokMegjelenitese", solid.LapokMutat != 0);
  host.SetChecked("mi_SzinesCsucsok", solid.SzinesCsucsok != 0);
  host.SetChecked("mi_SzinesElek", solid.SzinesElek != 0);
  host.SetChecked("mi_SzinesLapok", solid.SzinesLapok != 0);
  host.SetChecked("mi_CsucsSorszam", solid.CsucsCimkeMutat != 0);
  host.SetChecked("mi_Feny1", state.Feny1.Be != 0);
  host.SetChecked("mi_Feny2", state.Feny2.Be != 0);
  host.SetChecked("mi_SmoothShade", solid.SimaArnyalas != 0);
  host.SetChecked("tb_SmoothShade", solid.SimaArnyalas != 0);

  // Position editors are enabled only for a light that does not follow the camera. The intensity
  // and other light controls are enabled in every case.
  if (!host.Checked("cb_KameraFeny1"))
    for (const char* control : kLight1Position) host.SetEnabled(control, true);
  for (const char* control : {"se_Feny1Int", "cb_KameraFeny1", "cb_Feny1SzortFeny"}) host.SetEnabled(control, true);
  if (!host.Checked("cb_KameraFeny2"))
    for (const char* control : kLight2Position) host.SetEnabled(control, true);
  for (const char* control : {"se_Feny2Int", "cb_KameraFeny2", "cb_Feny2SzortFeny", "cb_Csillog", "cb_KornyFeny"})
    host.SetEnabled(control, true);
}

void AnimacioGombokFrissitese(ProjectState& state, Host& host) {
  bool anySteps = false;
  // Only solids inside AlakzatSzam are checked, and the loop also stops at the vector's end, so a
  // count larger than the vector reads nothing past it.
  for (int i = 0; i < state.AlakzatSzam && i < static_cast<int>(state.Alakzatok.size()); ++i)
    anySteps = anySteps || !state.Alakzatok[static_cast<std::size_t>(i)].AnimLepesek.empty();
  host.SetEnabled("mi_AnimacioStart", anySteps);
  host.SetEnabled("tb_Play", anySteps);
  // Stop is always disabled here, whatever the step count.
  host.SetEnabled("mi_AnimacioStop", false);
  host.SetEnabled("tb_Stop", false);
}
