/*
 * Runs the delete commands of the vertex, edge, face, layer and constants tables. Every command
 * first passes the common guards (no pending edit, a current solid, a real element row) and asks
 * for confirmation. It then hands the rows to the element's deletion routine and refills the
 * tables the deletion touches before putting the current row back. Edge and face deletion share
 * MaradoElemSzam as a count: the command sets it to the element count, the routine lowers it as
 * elements move down, and the command shortens the array to it.
 */
#include "model/editing/DeleteCommands.h"

#include <algorithm>
#include <string>

#include "model/BusyCursor.h"
#include "model/CheckedAccess.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/ConstantBinding.h"
#include "model/editing/EdgeEditing.h"
#include "model/editing/FaceDeletion.h"
#include "model/editing/LayerEditing.h"
#include "model/editing/VertexDeletion.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"

namespace {

// Ends every confirmation text, after any warning and two carriage returns.
const char* const kAreYouSure = "Are You Sure You Want to Delete?";

// The common guard of the commands, then the rows; empty when the command
// must not run.
std::vector<int> GuardedRows(const ProjectState& state, Host& host, const TableLayout& layout,
                             std::size_t elementCount, DeleteScope scope) {
  if (EditPending(state) || state.AlakzatSzam < 1 || elementCount == 0) return {};
  const ITable& table = host.Table(layout.Control);
  const int row = table.CurrentRow();
  // Row elementCount is the new-entry row past the last element, so it is refused, as is a
  // negative row.
  if (row < 0 || row >= static_cast<int>(elementCount)) return {};
  return RowsToDelete(table, static_cast<int>(elementCount), scope);
}

// Makes the row current again, or the last row when the table got shorter.
void RestoreCurrentRow(ITable& table, int row) { table.SetCurrentRow(std::min(row, table.RowCount() - 1)); }

}  // namespace

bool EditPending(const ProjectState& state) {
  return state.CsucsFelvetel || state.CsucsSzerkesztes || state.ElFelvetel || state.ElSzerkesztes ||
         state.LapFelvetel || state.LapSzerkesztes || state.FoliaFelvetel || state.FoliaSzerkesztes ||
         state.KonstansFelvetel || state.KonstansSzerkesztes || state.AnimFelvetel || state.AnimModositas;
}

std::vector<int> RowsToDelete(const ITable& table, int elementCount, DeleteScope scope) {
  if (scope == DeleteScope::CurrentRow) {
    const int row = table.CurrentRow();
    return row >= 0 && row < elementCount ? std::vector<int>{row} : std::vector<int>{};
  }
  std::vector<int> rows;
  // Scanning only rows below elementCount skips the new-entry row and yields the rows ascending,
  // as the deletion routines need.
  for (int row = 0; row < elementCount; ++row)
    if (table.RowSelected(row)) rows.push_back(row);
  return rows;
}

bool DeleteVerticesCommand(ProjectState& state, Host& host, DeleteScope scope) {
  // Tested here as well because CurrentSolid is called for GuardedRows's argument before
  // GuardedRows runs its own test.
  if (state.AlakzatSzam < 1) return false;
  const std::vector<int> rows = GuardedRows(state, host, VerticesTable, CurrentSolid(state).Csucsok.size(), scope);
  if (rows.empty()) return false;
  const bool one = scope == DeleteScope::CurrentRow;
  const std::string warning = one ? "If You Delete the Vertex, the Edges and Faces Associated with It will be Deleted as Well!"
                                  : "If You Delete the Vertices the Edges and Faces Associated with Them will be Deleted as Well!";
  if (!ConfirmYesNo(host, warning + "\r\r" + kAreYouSure, one ? "Delete Vertex" : "Delete Selected Vertices"))
    return false;
  ITable& table = host.Table(VerticesTable.Control);
  // Read before deleting, since the refills below can move the current row.
  const int current = table.CurrentRow();
  {
    // The busy cursor lasts only for the deletion, not for the refills.
    BusyCursor busy(host);
    DeleteVertices(state, host, rows);
  }
  Modositas(state, host, state.AktAlakzat);
  // Edges and faces refer to vertices, so their tables are refilled too.
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  host.Repaint();
  RestoreCurrentRow(table, current);
  return true;
}

bool DeleteEdgesCommand(ProjectState& state, Host& host, DeleteScope scope) {
  if (state.AlakzatSzam < 1) return false;
  tAlakzat& solid = CurrentSolid(state);
  const std::vector<int> rows = GuardedRows(state, host, EdgesTable, solid.Elek.size(), scope);
  if (rows.empty()) return false;
  const bool one = scope == DeleteScope::CurrentRow;
  if (!ConfirmYesNo(host, kAreYouSure, one ? "Delete Edge" : "Delete Selected Edges")) return false;
  ITable& table = host.Table(EdgesTable.Control);
  const int current = table.CurrentRow();
  // Example: 5 edges and rows {1, 3}; DeleteEdges lowers the count to 3 and the array is cut to
  // those 3.
  state.MaradoElemSzam = static_cast<std::int32_t>(solid.Elek.size());
  DeleteEdges(state, rows);
  solid.Elek.resize(static_cast<std::size_t>(state.MaradoElemSzam));
  Modositas(state, host, state.AktAlakzat);
  ElAdatokBetoltese(state, host);
  host.Repaint();
  RestoreCurrentRow(table, current);
  return true;
}

bool DeleteFacesCommand(ProjectState& state, Host& host, DeleteScope scope) {
  if (state.AlakzatSzam < 1) return false;
  tAlakzat& solid = CurrentSolid(state);
  const std::vector<int> rows = GuardedRows(state, host, FacesTable, solid.Lapok.size(), scope);
  if (rows.empty()) return false;
  const bool one = scope == DeleteScope::CurrentRow;
  if (!ConfirmYesNo(host, kAreYouSure, one ? "Delete Face" : "Delete Selected Faces")) return false;
  ITable& table = host.Table(FacesTable.Control);
  const int current = table.CurrentRow();
  state.MaradoElemSzam = static_cast<std::int32_t>(solid.Lapok.size());
  // One face goes through LapTorlese, several through one DeleteFaces pass under the busy cursor.
  if (one) {
    LapTorlese(state, rows.front());
  } else {
    BusyCursor busy(host);
    DeleteFaces(state, rows);
  }
  // Cut to the count the deletion left, as for edges.
  solid.Lapok.resize(static_cast<std::size_t>(state.MaradoElemSzam));
  // Refilled, not a row removed: the label cells below show face numbers.
  Modositas(state, host, state.AktAlakzat);
  LapAdatokBetoltese(state, host);
  host.Repaint();
  RestoreCurrentRow(table, current);
  return true;
}

bool DeleteLayersCommand(ProjectState& state, Host& host, DeleteScope scope) {
  if (state.AlakzatSzam < 1) return false;
  const std::vector<int> rows = GuardedRows(state, host, LayersTable, CurrentSolid(state).Foliak.size(), scope);
  if (rows.empty()) return false;
  const bool one = scope == DeleteScope::CurrentRow;
  const std::string warning =
      one ? "If You Delete the Layer, the Vertices, Edges and Faces will be Moved to the 0th Layer!"
          : "If You Delete the Layer(s), the Vertices, Edges and Faces will Get to the 0. Layer!";
  if (!ConfirmYesNo(host, warning + "\r\r" + kAreYouSure, one ? "Delete Layer" : "Delete Selected Layers"))
    return false;
  ITable& table = host.Table(LayersTable.Control);
  const int current = table.CurrentRow();
  if (one) {
    FoliaTorlese(state, host, rows.front());
  } else {
    // The table is refilled below instead of losing its current row.
    DeleteLayers(state, host, rows);
  }
  Modositas(state, host, state.AktAlakzat);
  // Also narrows the layer spin edits to the remaining layers.
  FoliaAdatokBetoltese(state, host);
  host.Repaint();
  RestoreCurrentRow(table, current);
  return true;
}

bool DeleteConstantCommand(ProjectState& state, Host& host) {
  if (EditPending(state) || state.AlakzatSzam < 1) return false;
  ITable& table = host.Table(ConstantsTable.Control);
  const int row = table.CurrentRow();
  // Any row at or past the last constant, the new-entry row included, is refused.
  if (row < 0 || row >= static_cast<int>(state.KonstansErtekek.size())) return false;
  if (!ConfirmYesNo(host, std::string("The Coordinate Values which Use the Constant will be Fixed!\r\r") + kAreYouSure,
                    "Delete Constant"))
    return false;
  // The animation is stopped and its buttons refreshed before the constant goes.
  host.AnimacioStop();
  AnimacioGombokFrissitese(state, host);
  RemoveConstant(state, row);
  // Every table is refilled, since coordinates bound to the constant become plain numbers and
  // bindings to later constants shift down one index.
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  FoliaAdatokBetoltese(state, host);
  KonstansAdatokBetoltese(state, host);
  Modositas(state, host);
  host.MenukEngedelyezese();
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  RestoreCurrentRow(table, row);
  table.SetRowSelected(table.CurrentRow(), true);
  return true;
}
