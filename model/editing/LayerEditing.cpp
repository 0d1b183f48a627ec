#include "model/editing/LayerEditing.h"

#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

bool FoliaHelyVan(const ProjectState& state, Host& host) {
  if (static_cast<int>(CurrentSolid(state).Foliak.size()) < MaxFoliaSzam) return true;
  ShowOkMessage(host, "You can Use a Maximum of 255 Layers per Solid!", "Maximum Number of Layers",
                MsgDlgType::Warning);
  return false;
}

void UjFoliaFelvetele(ProjectState& state, Host& host) {
  if (!FoliaHelyVan(state, host)) return;
  tAlakzat& solid = CurrentSolid(state);
  tFolia layer;
  layer.Lathato = 1;
  layer.Nev = host.Text("fe_FoliaNev");
  solid.Foliak.push_back(layer);

  FoliaAdatokBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
  Modositas(state, host);
  state.FoliaFelvetel = false;
  host.SzerkesztesZarolas();
  host.SetFocus(FoliaTabla.Control);
  ITable& table = host.Table(FoliaTabla.Control);
  table.SetCurrentRow(table.RowCount() - 1);
}

void FoliaModositasa(ProjectState& state, Host& host) {
  tAlakzat& solid = CurrentSolid(state);
  if (state.SzerkFolia < 1 || state.SzerkFolia > static_cast<int>(solid.Foliak.size()))
    throw std::out_of_range("Layer number out of bounds (" + std::to_string(state.SzerkFolia) + ")");
  solid.Foliak[static_cast<std::size_t>(state.SzerkFolia - 1)].Nev = host.Text("fe_FoliaNev");

  ITable& table = host.Table(FoliaTabla.Control);
  const int row = table.CurrentRow();
  FoliaAdatokBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
  state.SzerkFolia = -1;
  state.FoliaSzerkesztes = false;
  Modositas(state, host);
  host.SzerkesztesZarolas();
  host.SetFocus(FoliaTabla.Control);
  table.SetCurrentRow(row);
  table.SetRowSelected(row, true);
}

void FoliaSzerkesztesMegszakitasa(ProjectState& state, Host& host) {
  ITable& table = host.Table(FoliaTabla.Control);
  const int row = table.CurrentRow();
  if (state.FoliaFelvetel) {
    state.FoliaFelvetel = false;
    table.SetCellText(FoliaLathatoOszlop, row, "?");
    table.SetCellText(FoliaNevOszlop, row, "?");
    host.MenukEngedelyezese();
  } else if (state.FoliaSzerkesztes) {
    const tFolia& layer = CurrentSolid(state).Foliak.at(static_cast<std::size_t>(state.SzerkFolia - 1));
    table.SetCellChecked(FoliaLathatoOszlop, row, layer.Lathato != 0);
    table.SetCellText(FoliaNevOszlop, row, layer.Nev);
    state.SzerkFolia = -1;
    state.FoliaSzerkesztes = false;
  }
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.SetFocus(FoliaTabla.Control);
}

namespace {

// Moves the elements of the deleted layer `d` to the base layer and those
// above it down by one, showing the new number in the element's row.
template <class Element>
void MoveDown(std::vector<Element>& elements, std::uint8_t d, ITable& table, int column) {
  UpdateBracket bracket(table);
  for (int j = 0; j < static_cast<int>(elements.size()); ++j) {
    std::uint8_t& folia = elements[static_cast<std::size_t>(j)].Folia;
    if (folia == d) {
      folia = 0;
      table.SetCellText(column, j, "0");
    }
    if (folia > d) {
      --folia;
      table.SetCellText(column, j, std::to_string(folia));
    }
  }
}

}  // namespace

void FoliaTorlese(ProjectState& state, Host& host, int index, LayerRow row) {
  tAlakzat& solid = CurrentSolid(state);
  if (index < 0 || index >= static_cast<int>(solid.Foliak.size()))
    throw std::out_of_range("Layer index out of bounds (" + std::to_string(index) + ")");
  const auto d = static_cast<std::uint8_t>(index + 1);
  solid.Foliak.erase(solid.Foliak.begin() + index);
  MoveDown(solid.Csucsok, d, host.Table(CsucsTabla.Control), CsucsFoliaOszlop);
  MoveDown(solid.Elek, d, host.Table(ElTabla.Control), ElFoliaOszlop);
  MoveDown(solid.Lapok, d, host.Table(LapTabla.Control), LapFoliaOszlop);
  if (row == LayerRow::Delete) {
    ITable& table = host.Table(FoliaTabla.Control);
    const int current = table.CurrentRow();
    if (current >= 0 && current < table.RowCount()) table.DeleteRow(current);
  }
}
