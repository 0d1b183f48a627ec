/*
 * Starts edits of vertices, edges and faces from a table's current row, commits pending edits, and
 * handles Del and the table hints. Each Start function first asks EditRow whether an edit may
 * begin and which row it is on. It then stops the animation, locks the tables and the solid's
 * controls, loads the page's editors and sets an add or modify flag in the state. The Commit
 * functions later dispatch on those flags. A vertex modify also marks the faces holding the
 * vertex, so they stay outlined while the edit is pending.
 */
#include "model/editing/ElementPageCommands.h"

#include <initializer_list>
#include <optional>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Messages.h"
#include "model/editing/DeleteCommands.h"
#include "model/editing/EdgeEditing.h"
#include "model/editing/EditHighlights.h"
#include "model/editing/FaceEditing.h"
#include "model/editing/VertexChoice.h"
#include "model/editing/VertexEntry.h"
#include "model/editing/VertexModification.h"
#include "model/tables/TableFilling.h"
#include "platform/core/NumberText.h"

namespace {

// Status panel 0 names the edit under way.
const std::string kTitlePanel = std::string(f_Main::sb_Info) + ".0";
// Caption of the warning dialogs shown for unreadable coordinates.
constexpr const char* kInvalidValue = "Invalid Value";

struct PageTitles {
  const char* Add;
  const char* Modify;
};

// The English titles of Enter and the Hungarian ones of a double-click.
PageTitles TitlesOf(ElementKind kind, StartedBy by) {
  // Enter gives the English titles; any other starter gives the Hungarian ones.
  const bool key = by == StartedBy::EnterKey;
  switch (kind) {
    case ElementKind::Vertex:
      return key ? PageTitles{"ADD NEW VERTEX", "MODIFY VERTEX"}
                 : PageTitles{"ÚJ CSÚCS FELVÉTELE", "CSÚCS MÓDOSÍTÁSA"};
    case ElementKind::Edge:
      return key ? PageTitles{"ADD NEW EDGE", "MODIFY EDGE"} : PageTitles{"ÚJ ÉL FELVÉTELE", "ÉL MÓDOSÍTÁSA"};
    // Face, and any other kind, falls here.
    default:
      return key ? PageTitles{"ADD NEW FACE", "MODIFY FACE"} : PageTitles{"ÚJ LAP FELVÉTELE", "LAP MÓDOSÍTÁSA"};
  }
}

void StopAnimation(ProjectState& state, Host& host) {
  host.AnimacioStop();
  // The animation buttons are refreshed after the host stops the animation, so they show the
  // stopped state.
  AnimacioGombokFrissitese(state, host);
}

// No second edit can start: the five tables and the solid's controls are
// disabled, the page's own editors enabled.
void Lock(Host& host, std::initializer_list<const char*> editors) {
  for (const char* control :
       {f_Main::sg_Csucsok, f_Main::sg_Elek, f_Main::sg_Lapok, f_Main::sg_Foliak, f_Main::sg_Konstansok,
        f_Main::clb_AlakzatLista, f_Main::b_AlakzatAtnevez, f_Main::b_AlakzatTorol, f_Main::cb_AlakCsucsSzin,
        f_Main::cb_AlakElSzin, f_Main::cb_AlakLapSzin, f_Main::se_AlakCsucsMeret, f_Main::se_AlakElVastagsag,
        f_Main::se_AlakFolia})
    host.SetEnabled(control, false);
  // Editors are enabled after the general disabling, so a control in both lists ends up enabled.
  for (const char* control : editors) host.SetEnabled(control, true);
}

// The table's current row: the element row (0-based), -1 for the new row,
// nullopt when an edit cannot start there.
std::optional<int> EditRow(const ProjectState& state, Host& host, ElementKind kind, std::size_t minimumVertices) {
  // Refusing while an edit is pending is what keeps a second edit from starting.
  if (!HasCurrentSolid(state) || EditPending(state)) return std::nullopt;
  const tAlakzat& solid = CurrentSolid(state);
  if (solid.Csucsok.size() < minimumVertices) return std::nullopt;
  // Example: with 5 edges, rows 0–4 return the element row, row 5 or later returns -1 for the new
  // row, and a negative row returns nullopt.
  const int row = host.Table(LayoutOf(kind).Control).CurrentRow();
  const auto count = static_cast<int>(ElementCount(solid, kind));
  if (row < 0) return std::nullopt;
  return row < count ? row : -1;
}

// A coordinate as its editor shows it: the letter of a defined constant
// ("-" in front for a '-' sign), otherwise the value with six decimals.
std::string CoordinateText(const ProjectState& state, float value, std::uint8_t constant, char sign) {
  // A constant index past the letter table, or a letter not in the defined set, falls through to
  // the plain number.
  if (constant < state.KonstansBetuk.size()) {
    const char letter = state.KonstansBetuk[constant];
    if (state.KonstansBetuHalmaz.test(static_cast<unsigned char>(letter)))
      return (sign == '-' ? "-" : "") + std::string(1, letter);
  }
  return FormatFixedLocal(value, 6);
}

}  // namespace

bool StartVertexEdit(ProjectState& state, Host& host, StartedBy by) {
  // Vertices need no minimum, so a solid with none can still take its first vertex.
  const std::optional<int> row = EditRow(state, host, ElementKind::Vertex, 0);
  if (!row) return false;
  const PageTitles titles = TitlesOf(ElementKind::Vertex, by);
  const char* editors[] = {f_Main::fe_UjCsucsX, f_Main::fe_UjCsucsY, f_Main::fe_UjCsucsZ};
  StopAnimation(state, host);
  if (*row < 0) {
    // No editors are named here; the three coordinate editors, colour and layer are enabled one by
    // one below.
    Lock(host, {});
    state.CsucsFelvetel = true;
    state.SegedCsucsMutat = true;
    UjCsucsBeolvasas(state, host);
    host.SzerkesztesZarolas();
    host.SetText(kTitlePanel, titles.Add);
    for (const char* editor : editors) {
      host.SetText(editor, "0");
      host.SetEnabled(editor, true);
    }
    host.SetFocus(f_Main::fe_UjCsucsX);
    // A new vertex starts with the solid's default colour and layer, read from the solid's own
    // controls.
    host.SetColor(f_Main::cb_CsucsSzin, host.Color(f_Main::cb_AlakCsucsSzin));
    host.SetValue(f_Main::se_CsucsFolia, host.IntValue(f_Main::se_AlakFolia));
    host.SetEnabled(f_Main::cb_CsucsSzin, true);
    host.SetEnabled(f_Main::se_CsucsFolia, true);
    return true;
  }

  // Table rows are 0-based and vertex numbers 1-based: row 0 edits vertex 1.
  state.SzerkCsucs = *row + 1;
  // Faces holding the vertex are marked before the editors load, so the repaint below outlines
  // them.
  HighlightFacesOfVertex(state, state.SzerkCsucs);
  // Taken by value, so the editor texts below come from the vertex as it was when the edit
  // started.
  const tCsucs vertex = VertexAt(CurrentSolid(state), state.SzerkCsucs);
  host.SetText(f_Main::fe_UjCsucsX, CoordinateText(state, vertex.X, vertex.KonstansX, vertex.ElojelX));
  host.SetText(f_Main::fe_UjCsucsY, CoordinateText(state, vertex.Y, vertex.KonstansY, vertex.ElojelY));
  host.SetText(f_Main::fe_UjCsucsZ, CoordinateText(state, vertex.Z, vertex.KonstansZ, vertex.ElojelZ));
  host.SetColor(f_Main::cb_CsucsSzin, vertex.Szin);
  host.SetValue(f_Main::se_CsucsFolia, vertex.Folia);
  Lock(host,
       {f_Main::fe_UjCsucsX, f_Main::fe_UjCsucsY, f_Main::fe_UjCsucsZ, f_Main::cb_CsucsSzin, f_Main::se_CsucsFolia});
  host.SetFocus(f_Main::fe_UjCsucsX);
  state.CsucsSzerkesztes = true;
  state.SegedCsucsMutat = true;
  UjCsucsBeolvasas(state, host);
  host.SzerkesztesZarolas();
  host.SetText(kTitlePanel, titles.Modify);
  // Only the modify path repaints here, showing the marked faces at once.
  host.Repaint();
  return true;
}

bool StartEdgeEdit(ProjectState& state, Host& host, StartedBy by) {
  // An edge needs two vertices to exist before either an add or a modify can start.
  const std::optional<int> row = EditRow(state, host, ElementKind::Edge, 2);
  if (!row) return false;
  const PageTitles titles = TitlesOf(ElementKind::Edge, by);
  StopAnimation(state, host);
  if (*row < 0) {
    Lock(host, {f_Main::clb_ElCsucsok, f_Main::cb_ElSzin, f_Main::se_ElFolia});
    host.SetColor(f_Main::cb_ElSzin, host.Color(f_Main::cb_AlakElSzin));
    host.SetValue(f_Main::se_ElFolia, host.IntValue(f_Main::se_AlakFolia));
    state.ElFelvetel = true;
    host.SzerkesztesZarolas();
    host.SetText(kTitlePanel, titles.Add);
    host.SetFocus(f_Main::clb_ElCsucsok);
    return true;
  }

  // The stored edge number is 1-based, while the row read below stays 0-based.
  state.SzerkEl = *row + 1;
  state.ElSzerkesztes = true;
  const tEl& edge = CurrentSolid(state).Elek[static_cast<std::size_t>(*row)];
  host.SetColor(f_Main::cb_ElSzin, edge.Szin);
  host.SetValue(f_Main::se_ElFolia, edge.Folia);
  Lock(host, {f_Main::clb_ElCsucsok, f_Main::cb_ElSzin, f_Main::se_ElFolia});
  // Runs after the edge number and flag are set and the vertex checklist is enabled.
  TickEdgeVerticesForModify(state, host);
  state.SegedElMutat = true;
  host.Repaint();
  host.SzerkesztesZarolas();
  host.SetText(kTitlePanel, titles.Modify);
  host.SetFocus(f_Main::clb_ElCsucsok);
  return true;
}

bool StartFaceEdit(ProjectState& state, Host& host, StartedBy by) {
  const std::optional<int> row = EditRow(state, host, ElementKind::Face, 3);
  if (!row) return false;
  const PageTitles titles = TitlesOf(ElementKind::Face, by);
  StopAnimation(state, host);
  if (*row < 0) {
    Lock(host, {f_Main::clb_LapCsucsok, f_Main::cb_LapSzin, f_Main::se_LapFolia});
    host.SetColor(f_Main::cb_LapSzin, host.Color(f_Main::cb_AlakLapSzin));
    host.SetValue(f_Main::se_LapFolia, host.IntValue(f_Main::se_AlakFolia));
    state.LapFelvetel = true;
    // A new face starts from an empty vertex list; CommitFace waits until it holds three.
    state.UjLapCsucsok.clear();
    host.SzerkesztesZarolas();
    host.SetText(kTitlePanel, titles.Add);
    host.SetFocus(f_Main::clb_LapCsucsok);
    return true;
  }

  state.SzerkLap = *row + 1;
  state.LapSzerkesztes = true;
  const tLap& face = CurrentSolid(state).Lapok[static_cast<std::size_t>(*row)];
  // The modify works on a copy of the face's vertex list, so the stored face changes only when the
  // edit is committed.
  state.UjLapCsucsok = face.Csucsok;
  host.SetColor(f_Main::cb_LapSzin, face.Szin);
  host.SetValue(f_Main::se_LapFolia, face.Folia);
  Lock(host, {f_Main::clb_LapCsucsok, f_Main::cb_LapSzin, f_Main::se_LapFolia});
  TickFaceVerticesForModify(state, host);
  host.SetFocus(f_Main::clb_LapCsucsok);
  state.SegedLapMutat = true;
  host.SzerkesztesZarolas();
  host.SetText(kTitlePanel, titles.Modify);
  return true;
}

void CommitVertex(ProjectState& state, Host& host, bool parseFirst) {
  // Without parseFirst nothing is read, and the values read earlier are committed.
  if (parseFirst && !UjCsucsBeolvasas(state, host)) {
    ShowOkMessage(host, "Coordinate Field Contains Non-Defined Constants or Corrupt Values!", kInvalidValue,
                  MsgDlgType::Warning);
    return;
  }
  // Each Start function sets only one of the two flags, so at most one of these calls runs.
  if (state.CsucsFelvetel) UjCsucsFelvetele(state, host);
  if (state.CsucsSzerkesztes) CsucsModositasa(state, host);
}

void VertexCoordinateChanged(ProjectState& state, Host& host) {
  if (!UjCsucsBeolvasas(state, host))
    ShowOkMessage(host, "Non-Defined Constant or Corrupt Coordinate Value!", kInvalidValue, MsgDlgType::Warning);
}

void CommitEdge(ProjectState& state, Host& host) {
  // Until SegedElMutat is set, Enter leaves the edge edit pending and commits nothing.
  if (!state.SegedElMutat) return;
  if (state.ElFelvetel) UjElFelvetele(state, host);
  if (state.ElSzerkesztes) ElModositasa(state, host);
}

void CommitFace(ProjectState& state, Host& host) {
  // With fewer than three vertices chosen, Enter does nothing and the face edit stays pending.
  if (state.UjLapCsucsok.size() < 3) return;
  if (state.LapFelvetel) UjLapFelvetele(state, host);
  if (state.LapSzerkesztes) LapModositasa(state, host);
}

bool DeleteKeyOnTable(ProjectState& state, Host& host, ElementKind kind, int selectedRowCount) {
  // Del works only on an element row and never while an edit is pending.
  if (!GuardedCurrentRow(state, host, kind) || EditPending(state)) return false;
  StopAnimation(state, host);
  // Example: 3 selected rows delete all selected rows; 1 or 0 delete just the current row.
  const DeleteScope scope = selectedRowCount > 1 ? DeleteScope::SelectedRows : DeleteScope::CurrentRow;
  bool deleted = false;
  switch (kind) {
    case ElementKind::Vertex: deleted = DeleteVerticesCommand(state, host, scope); break;
    case ElementKind::Edge: deleted = DeleteEdgesCommand(state, host, scope); break;
    default: deleted = DeleteFacesCommand(state, host, scope); break;
  }
  // The repaint and refocus happen whether or not anything was deleted.
  host.Repaint();
  host.SetFocus(LayoutOf(kind).Control);
  return deleted;
}

std::string TableHint(const ProjectState& state, const ITable& table, ElementKind kind) {
  const bool solid = HasCurrentSolid(state);
  // With no solid the count is zero, so the edge and face tables show the not-enough-vertices
  // hint.
  const std::size_t vertices = solid ? CurrentSolid(state).Csucsok.size() : 0;
  // The last table row is the new row: with 6 rows, row 5 gets the add hint and rows 0–4 the
  // modify hint.
  const bool newRow = table.CurrentRow() >= table.RowCount() - 1;
  switch (kind) {
    case ElementKind::Vertex:
      return newRow ? "Press <ENTER> to Add New Vertex!" : "Press <ENTER> to Modify Vertex!";
    case ElementKind::Edge:
      if (vertices < 2) return "There are Not Enough Vertices to Add New Edge!";
      return newRow ? "Press <ENTER> to Add New Edge!" : "Press <ENTER> to Modify Edge!";
    default:
      if (vertices < 3) return "There are Not Enough Vertices to Add New Face!";
      return newRow ? "Press <ENTER> to Add New Face!" : "Press <ENTER> to Modify Face!";
  }
}
