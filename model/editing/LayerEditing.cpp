/*
 * Adds, renames and deletes layers of the current solid, and cancels a pending layer edit. Adding
 * and renaming change the layer list, refill the layer table through FoliaAdatokBetoltese, clear
 * and lock the editors and put the focus back on the table. Deleting compacts the list and maps
 * every stored layer byte through one 256-entry table. Vertices, edges, faces and the solid's
 * default layer are renumbered by that one map, and only changed "Layer" cells are rewritten.
 */
#include "model/editing/LayerEditing.h"

#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/PositionRemoval.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

bool CheckRoomForLayer(const ProjectState& state, Host& host) {
  // The count is checked before anything is touched, so a refused add leaves the solid and the
  // table as they were; callers return on false.
  if (static_cast<int>(CurrentSolid(state).Foliak.size()) < MaxLayerCount) return true;
  ShowOkMessage(host, "You can Use a Maximum of 255 Layers per Solid!", "Maximum Number of Layers",
                MsgDlgType::Warning);
  return false;
}

void UjFoliaFelvetele(ProjectState& state, Host& host) {
  if (!CheckRoomForLayer(state, host)) return;
  tAlakzat& solid = CurrentSolid(state);
  tFolia layer;
  layer.Lathato = 1;
  layer.Nev = host.Text(f_Main::fe_FoliaNev);
  solid.Foliak.push_back(layer);

  // The table is refilled after the push so the new layer has a row; the last row is made current
  // only after that refill.
  FoliaAdatokBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
  // A new layer shows; the layers shown are noted beside the kept arrays' stamp.
  ModifiedKeepingDrawings(state, host);
  state.FoliaFelvetel = false;
  host.SzerkesztesZarolas();
  host.SetFocus(LayersTable.Control);
  ITable& table = host.Table(LayersTable.Control);
  table.SetCurrentRow(table.RowCount() - 1);
}

void FoliaModositasa(ProjectState& state, Host& host) {
  tAlakzat& solid = CurrentSolid(state);
  if (state.SzerkFolia < 1 || state.SzerkFolia > static_cast<int>(solid.Foliak.size()))
    throw std::out_of_range("Layer number out of bounds (" + std::to_string(state.SzerkFolia) + ")");
  // SzerkFolia is 1-based. The check above throws before the name is written, so an out-of-range
  // number changes nothing.
  solid.Foliak[static_cast<std::size_t>(state.SzerkFolia - 1)].Nev = host.Text(f_Main::fe_FoliaNev);

  ITable& table = host.Table(LayersTable.Control);
  // The current row is read before the refill and set back, selected, afterwards, so the renamed
  // layer's row stays current.
  const int row = table.CurrentRow();
  FoliaAdatokBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
  state.SzerkFolia = -1;
  state.FoliaSzerkesztes = false;
  // A name is not drawn.
  ModifiedKeepingDrawings(state, host);
  host.SzerkesztesZarolas();
  host.SetFocus(LayersTable.Control);
  table.SetCurrentRow(row);
  table.SetRowSelected(row, true);
}

void FoliaSzerkesztesMegszakitasa(ProjectState& state, Host& host) {
  ITable& table = host.Table(LayersTable.Control);
  const int row = table.CurrentRow();
  // An add in progress has no stored layer, so its row gets "?" placeholders and the menus are
  // enabled again. An edit restores the row from the stored layer, and at() throws for a bad
  // SzerkFolia. With neither flag set, only the editors, the lock and the focus are reset.
  if (state.FoliaFelvetel) {
    state.FoliaFelvetel = false;
    table.SetCellText(LayerVisibleColumn, row, "?");
    table.SetCellText(LayerNameColumn, row, "?");
    host.MenukEngedelyezese();
  } else if (state.FoliaSzerkesztes) {
    const tFolia& layer = CurrentSolid(state).Foliak.at(static_cast<std::size_t>(state.SzerkFolia - 1));
    table.SetCellChecked(LayerVisibleColumn, row, layer.Lathato != 0);
    table.SetCellText(LayerNameColumn, row, layer.Nev);
    state.SzerkFolia = -1;
    state.FoliaSzerkesztes = false;
  }
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.SetFocus(LayersTable.Control);
}

namespace {

// Gives every element the layer number `newLayer` maps its own to, showing a
// changed number in the element's row.
template <class Element>
void Renumber(std::vector<Element>& elements, const std::vector<std::uint8_t>& newLayer,
              const std::vector<std::string>& layerTexts, ITable& table, int column) {
  UpdateBracket bracket(table);
  for (int j = 0; j < static_cast<int>(elements.size()); ++j) {
    std::uint8_t& layer = elements[static_cast<std::size_t>(j)].Folia;
    // newLayer and layerTexts both have 256 entries, so any byte indexes them. An unchanged number
    // writes no cell, and row j is taken to be element j.
    if (newLayer[layer] == layer) continue;
    layer = newLayer[layer];
    table.SetCellText(column, j, layerTexts[layer]);
  }
}

}  // namespace

void FoliaTorlese(ProjectState& state, Host& host, int index, LayerRow row) {
  DeleteLayers(state, host, {index});
  if (row == LayerRow::Delete) {
    ITable& table = host.Table(LayersTable.Control);
    const int current = table.CurrentRow();
    // A current row outside the table, such as -1, deletes no row.
    if (current >= 0 && current < table.RowCount()) table.DeleteRow(current);
  }
}

void DeleteLayers(ProjectState& state, Host& host, const std::vector<int>& indexes) {
  tAlakzat& solid = CurrentSolid(state);
  CheckPositions(indexes, solid.Foliak.size(), "Layer");
  // An empty list returns after the check and leaves layers, elements and tables untouched.
  if (indexes.empty()) return;
  // Elements of a deleted layer go to the base layer; any other number drops
  // by the deleted layers below it, as one deletion after another lowers it.
  std::vector<std::uint8_t> newLayer(256);
  std::size_t next = 0;
  for (int layer = 0; layer < 256; ++layer) {
    while (next < indexes.size() && indexes[next] + 1 < layer) ++next;
    const bool deleted = next < indexes.size() && indexes[next] + 1 == layer;
    newLayer[static_cast<std::size_t>(layer)] = deleted ? 0 : static_cast<std::uint8_t>(layer - static_cast<int>(next));
  }
  // RemovePositions packs the kept layers to the front, and resize drops the leftover tail.
  solid.Foliak.resize(RemovePositions(solid.Foliak, solid.Foliak.size(), indexes));
  // New elements keep going to the layer they went to, or to the base layer
  // when it was deleted: never past the list.
  solid.AlapFolia = newLayer[solid.AlapFolia];
  // The spin editor is set from the mapped value, so it shows the default layer's new number.
  host.SetValue(f_Main::se_AlakFolia, solid.AlapFolia);
  std::vector<std::string> layerTexts(256);
  for (std::size_t layer = 0; layer < layerTexts.size(); ++layer) layerTexts[layer] = std::to_string(layer);
  Renumber(solid.Csucsok, newLayer, layerTexts, host.Table(VerticesTable.Control), VertexLayerColumn);
  Renumber(solid.Elek, newLayer, layerTexts, host.Table(EdgesTable.Control), EdgeLayerColumn);
  Renumber(solid.Lapok, newLayer, layerTexts, host.Table(FacesTable.Control), FaceLayerColumn);
}
