/*
 * Handles the Layers page of the current solid, whose table ends in one row past the layers that
 * stands for adding a new one. Enter or a double click on that row starts an add, and on a layer
 * row a rename; both stop the animation, disable the other editors and open fe_FoliaNev. The state
 * flag each start sets decides which commit the editor's Enter runs, and Esc cancels either. Del
 * deletes the current or the selected layers, and the Visible check-box column is written straight
 * into the layer's flag.
 */
#include "main/pages/LayersPage.h"

#include <string>

#include "main/pages/PageEditing.h"
#include "model/CheckedAccess.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/DeleteCommands.h"
#include "model/editing/LayerEditing.h"
#include "model/tables/TableLayouts.h"
#include "platform/core/VirtualKeys.h"

namespace {

constexpr const char* kName = "fe_FoliaNev";

// Reads the current solid's layers, so every caller tests HasCurrentSolid before it.
int LayerCount(const ProjectState& state) { return static_cast<int>(CurrentSolid(state).Foliak.size()); }

void StartAdd(ProjectState& state, Host& host, EditStart start) {
  // The cap is checked before anything changes, so a full solid only gets a warning: in English
  // after Enter, in Hungarian after a double click.
  if (LayerCount(state) >= MaxLayerCount) {
    if (start == EditStart::Key)
      ShowOkMessage(host, "You can Use a Maximum of 255 Layers per Solid!", "Maximum Number of Layers",
                    MsgDlgType::Warning);
    else
      ShowOkMessage(host, "Alakzatonként maximum 255 db fólia használható!", "Maximális fóliaszám",
                    MsgDlgType::Warning);
    return;
  }
  StopAnimation(state, host);
  DisableOtherEditors(host, LayerTable::Disable);
  // This flag routes the name editor's Enter to UjFoliaFelvetele.
  state.FoliaFelvetel = true;
  host.SzerkesztesZarolas();
  SetEditTitle(host, start == EditStart::Key ? "ADD NEW LAYER" : "ÚJ FÓLIA FELVÉTELE");
  host.SetEnabled(kName, true);
  // Proposes a numbered default name: with 3 layers the editor shows "4. fólia".
  host.SetText(kName, std::to_string(LayerCount(state) + 1) + ". fólia");
  host.SetFocus(kName);
}

void StartRename(ProjectState& state, Host& host, int row, EditStart start) {
  StopAnimation(state, host);
  // SzerkFolia is one-based, so renaming row 0 stores 1.
  state.SzerkFolia = row + 1;
  host.SetText(kName, CurrentSolid(state).Foliak[static_cast<std::size_t>(row)].Nev);
  host.SetEnabled(kName, true);
  host.SetFocus(kName);
  DisableOtherEditors(host, LayerTable::Disable);
  // This flag routes the name editor's Enter to FoliaModositasa.
  state.FoliaSzerkesztes = true;
  host.SzerkesztesZarolas();
  SetEditTitle(host, start == EditStart::Key ? "MODIFY LAYER" : "FÓLIA MÓDOSÍTÁSA");
  host.Repaint();
}

void StartEdit(ProjectState& state, Host& host, EditStart start) {
  // Nothing starts while EditPending reports an edit, so a second Enter during an add or rename is
  // ignored.
  if (!HasCurrentSolid(state) || EditPending(state)) return;
  const ITable& table = host.Table(LayersTable.Control);
  const int row = table.CurrentRow();
  // The last row adds, a layer row renames, and a current row of -1 does neither. For example,
  // with 3 layers plus the add row, row 3 adds and rows 0 to 2 rename.
  if (row == table.RowCount() - 1)
    StartAdd(state, host, start);
  else if (row >= 0 && row < LayerCount(state))
    StartRename(state, host, row, start);
}

void DeleteLayers(ProjectState& state, Host& host) {
  ITable& table = host.Table(LayersTable.Control);
  const int row = table.CurrentRow();
  // The add row, or no current row, deletes nothing.
  if (row < 0 || row >= LayerCount(state)) return;
  StopAnimation(state, host);
  int selected = 0;
  // Only layer rows are counted, so a selected add row never counts.
  for (int r = 0; r < LayerCount(state); ++r) selected += table.RowSelected(r) ? 1 : 0;
  // One selected row deletes the current row, several delete every selected row, and none selected
  // deletes nothing.
  if (selected == 1) DeleteLayersCommand(state, host, DeleteScope::CurrentRow);
  if (selected > 1) DeleteLayersCommand(state, host, DeleteScope::SelectedRows);
  // Focus returns to the table so the next keys reach it.
  host.SetFocus(LayersTable.Control);
}

}  // namespace

void LayerTableShow(Host& host) {
  // A disabled table, as during a layer edit, keeps its cursor and focus.
  if (!host.Enabled(LayersTable.Control)) return;
  host.SetFocus(LayersTable.Control);
  ITable& table = host.Table(LayersTable.Control);
  const int row = table.CurrentRow();
  // With no valid current row the cursor goes to the add row. Otherwise the current row is marked
  // selected, so a Del then counts one selected row.
  if (row < 0 || row >= table.RowCount())
    table.SetCurrentRow(table.RowCount() - 1);
  else
    table.SetRowSelected(row, true);
}

void LayerTableKeyDown(ProjectState& state, Host& host, int key) {
  if (HasCurrentSolid(state)) {
    if (key == VK_RETURN) StartEdit(state, host, EditStart::Key);
    if (key == VK_DELETE) DeleteLayers(state, host);
  }
  host.Repaint();
}

void LayerTableDblClick(ProjectState& state, Host& host) { StartEdit(state, host, EditStart::DoubleClick); }

void LayerTableSelectCell(const ProjectState& state, Host& host, int row, bool focused) {
  const ITable& table = host.Table(LayersTable.Control);
  const int rows = table.RowCount();
  if (focused)
    SetKeyHint(host, table.CurrentRow() == rows - 1 ? "Press <ENTER> to Add New Layer!"
                                                    : "Press <ENTER> to Modify Layer!");
  bool up = false;
  bool down = false;
  // Moving needs at least two layers and a layer row; on the add row, or with no row, both buttons
  // stay off.
  if (HasCurrentSolid(state) && LayerCount(state) >= 2 && row >= 0 && row < rows - 1) {
    // Up is off on row 0 or whenever row 0 is selected, and Down on the last layer row, rows - 2,
    // or whenever that row is selected. For example, with 4 rows, current row 1 and nothing
    // selected, both are on.
    up = row != 0 && !table.RowSelected(0);
    down = row < rows - 2 && !table.RowSelected(rows - 2);
  }
  host.SetEnabled("tb_FoliaFel", up);
  host.SetEnabled("tb_FoliaLe", down);
}

bool LayerTableBeforeEdit(const ProjectState& state, int column, int row) {
  return HasCurrentSolid(state) && column == LayerVisibleColumn && row >= 0 && row < LayerCount(state);
}

void LayerTableChange(ProjectState& state, Host& host, int column, int row) {
  if (!LayerTableBeforeEdit(state, column, row)) return;
  // The check-box cell reads "True" or "False"; any text other than "True" counts as hidden.
  const bool visible = host.Table(LayersTable.Control).CellText(column, row) == "True";
  std::uint8_t& flag = CurrentSolid(state).Foliak[static_cast<std::size_t>(row)].Lathato;
  // A program write that shows the flag as it is changes nothing.
  if ((flag != 0) == visible) return;
  flag = visible ? 1 : 0;
  // The layers shown are noted beside the kept arrays' stamp.
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

void LayerNameEnter(Host& host) { SetKeyHint(host, "Specify Layer Name! Save Layer: <ENTER>! (Cancel : <ESC>)"); }

void LayerNameKeyDown(ProjectState& state, Host& host, int key) {
  if (key == VK_RETURN) {
    // Which commit runs depends on the flag StartAdd or StartRename set; with neither flag set,
    // Enter does nothing.
    if (state.FoliaFelvetel)
      UjFoliaFelvetele(state, host);
    else if (state.FoliaSzerkesztes)
      FoliaModositasa(state, host);
  }
  if (key == VK_ESCAPE) FoliaSzerkesztesMegszakitasa(state, host);
}
