/*
 * Adds, rewrites, cancels and deletes edges of the current solid. The add and modify paths take
 * the end vertices from UjElCsucs1 and UjElCsucs2 and the colour and layer from the editors. They
 * write the model first, then the one table row, and clear their pending flag before
 * SzerkesztesZarolas is called. Deletion moves the later edges down and reports the new count
 * through MaradoElemSzam, leaving the array's length to the caller.
 */
#include "model/editing/EdgeEditing.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/ElementLayer.h"
#include "model/editing/PositionRemoval.h"
#include "model/tables/CellTexts.h"
#include "model/tables/TableLayouts.h"

void UjElFelvetele(ProjectState& state, Host& host) {
  tAlakzat& solid = CurrentSolid(state);
  const std::int32_t a = state.UjElCsucs1, b = state.UjElCsucs2;
  bool refused = false;
  // All edges are scanned before returning, so each match shows its message; the ends are checked
  // only when no match was found.
  for (const tEl& edge : solid.Elek) {
    // The two directions are tested on their own: a loop a-a matches twice.
    if (edge.Csucs1 == a && edge.Csucs2 == b) {
      ShowOkMessage(host, "This is an Existing Edge!", "Existing Data", MsgDlgType::Warning);
      refused = true;
    }
    if (edge.Csucs1 == b && edge.Csucs2 == a) {
      ShowOkMessage(host, "This is an Existing Edge!", "Existing Data", MsgDlgType::Warning);
      refused = true;
    }
  }
  if (refused) return;
  VertexAt(solid, a);  // the row names both ends
  VertexAt(solid, b);

  tEl edge;
  edge.Csucs1 = a;
  edge.Csucs2 = b;
  edge.Szin = host.Color(f_Main::cb_ElSzin);
  edge.Folia = EditorLayer(host, f_Main::se_ElFolia, solid);
  solid.Elek.push_back(edge);

  const int count = static_cast<int>(solid.Elek.size());
  ITable& table = host.Table(EdgesTable.Control);
  // The edge's row is written at its 0-based index count - 1 before a new-entry row is added after
  // it.
  WriteEdgeCells(table, count - 1, solid, edge);
  AppendNewEntryRow(table, EdgesTable, count + 1);
  table.SetCurrentRow(table.RowCount() - 1);

  host.SzerkesztoMezokTorlese();
  Modositas(state, host, state.AktAlakzat);
  state.ElFelvetel = false;
  host.SzerkesztesZarolas();
  host.SetFocus(EdgesTable.Control);
}

void ElModositasa(ProjectState& state, Host& host) {
  tAlakzat& solid = CurrentSolid(state);
  // SzerkEl is 1-based; when it is out of range, nothing has changed before the throw.
  if (state.SzerkEl < 1 || state.SzerkEl > static_cast<int>(solid.Elek.size()))
    throw std::out_of_range("Edge number out of bounds (" + std::to_string(state.SzerkEl) + ")");
  const std::uint8_t layer = EditorLayer(host, f_Main::se_ElFolia, solid);
  VertexAt(solid, state.UjElCsucs1);  // the row names both ends
  VertexAt(solid, state.UjElCsucs2);
  tEl& edge = solid.Elek[static_cast<std::size_t>(state.SzerkEl - 1)];
  edge.Csucs1 = state.UjElCsucs1;
  edge.Csucs2 = state.UjElCsucs2;
  edge.Szin = host.Color(f_Main::cb_ElSzin);
  edge.Folia = layer;
  state.SegedElMutat = false;

  WriteEdgeCells(host.Table(EdgesTable.Control), state.SzerkEl - 1, solid, edge);

  host.SzerkesztoMezokTorlese();
  state.SzerkEl = -1;
  state.ElSzerkesztes = false;
  Modositas(state, host, state.AktAlakzat);
  host.SzerkesztesZarolas();
  host.SetFocus(EdgesTable.Control);
}

void ElSzerkesztesMegszakitasa(ProjectState& state, Host& host) {
  ITable& table = host.Table(EdgesTable.Control);
  const int row = table.CurrentRow();
  if (state.ElFelvetel) {
    state.ElFelvetel = false;
    // A pending add resets both vertex cells of the new-entry row to '?'.
    table.SetCellText(1, row, "?");
    table.SetCellText(2, row, "?");
    host.MenukEngedelyezese();
  } else if (state.ElSzerkesztes) {
    // Plain numbers here: the next refill brings the labels back.
    const tEl& edge = CurrentSolid(state).Elek.at(static_cast<std::size_t>(state.SzerkEl - 1));
    table.SetCellText(1, row, std::to_string(edge.Csucs1));
    table.SetCellText(2, row, std::to_string(edge.Csucs2));
    state.SzerkEl = -1;
    state.ElSzerkesztes = false;
  }
  state.SegedElMutat = false;
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.SetFocus(EdgesTable.Control);
}

void ElTorlese(ProjectState& state, int index) { DeleteEdges(state, {index}); }

void DeleteEdges(ProjectState& state, const std::vector<int>& indexes) {
  auto& edges = CurrentSolid(state).Elek;
  // The count is clamped to 0 and to the array length, so a stale or negative MaradoElemSzam
  // cannot reach past the edges.
  const auto remaining = std::min(static_cast<std::size_t>(std::max(state.MaradoElemSzam, 0)), edges.size());
  // The indexes are checked against the clamped count before any edge moves.
  CheckPositions(indexes, remaining, "Edge");
  // Only the first `remaining` edges are compacted; e.g. 5 edges and indexes {0, 2} leave three,
  // and MaradoElemSzam becomes 3.
  state.MaradoElemSzam = static_cast<std::int32_t>(RemovePositions(edges, remaining, indexes));
}
