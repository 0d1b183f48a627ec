#include "model/editing/VertexDeletion.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/tables/CellTexts.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

void CsucsSzerkesztesMegszakitasa(ProjectState& state, Host& host) {
  if (state.CsucsFelvetel) {
    state.CsucsFelvetel = false;
    host.MenukEngedelyezese();
  } else if (state.CsucsSzerkesztes) {
    tAlakzat& solid = CurrentSolid(state);
    for (tLap& face : solid.Lapok) face.Kiemelt = 0;
    // The stored vertex was never changed; show it again.
    WriteVertexCoordinates(host.Table(CsucsTabla.Control), state.SzerkCsucs - 1, state,
                           VertexAt(solid, state.SzerkCsucs));
    state.SzerkCsucs = -1;
    state.CsucsSzerkesztes = false;
  }
  state.SegedCsucsMutat = false;
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.Repaint();
  host.SetFocus(CsucsTabla.Control);
}

void CsucsTorlese(ProjectState& state, Host& host, int index) {
  tAlakzat& solid = CurrentSolid(state);
  if (index < 0 || index >= static_cast<int>(solid.Csucsok.size()))
    throw std::out_of_range("Vertex index out of bounds (" + std::to_string(index) + ")");
  const std::int32_t v = index + 1;
  const auto renumber = [v](std::int32_t& number) {
    if (number > v) --number;
  };

  solid.Csucsok.erase(solid.Csucsok.begin() + index);

  // Edges: mark those ending at the vertex with 0-0, renumber the rest, then
  // drop the marked ones.
  for (tEl& edge : solid.Elek) {
    if (edge.Csucs1 == v || edge.Csucs2 == v) {
      edge.Csucs1 = edge.Csucs2 = 0;
    } else {
      renumber(edge.Csucs1);
      renumber(edge.Csucs2);
    }
  }
  std::erase_if(solid.Elek, [](const tEl& edge) { return edge.Csucs1 == 0 && edge.Csucs2 == 0; });

  // Faces: mark those using the vertex by a first entry of 0, renumber the
  // rest with their triangles, then drop the marked ones.
  for (tLap& face : solid.Lapok) {
    if (std::find(face.Csucsok.begin(), face.Csucsok.end(), v) != face.Csucsok.end()) {
      face.Csucsok.front() = 0;
      continue;
    }
    for (std::int32_t& number : face.Csucsok) renumber(number);
    for (tHaromszog& triangle : face.Haromszogek) {
      renumber(triangle.Csucs1);
      renumber(triangle.Csucs2);
      renumber(triangle.Csucs3);
    }
  }
  std::erase_if(solid.Lapok, [](const tLap& face) { return !face.Csucsok.empty() && face.Csucsok.front() == 0; });

  for (const char* name : {"clb_ElCsucsok", "clb_LapCsucsok"}) {
    IItemList& list = host.ItemList(name);
    if (list.Count() > 0) list.Delete(list.Count() - 1);
  }
}

void ElCimkekFrissitese(ProjectState& state, Host& host, std::int32_t number) {
  const tAlakzat& solid = CurrentSolid(state);
  ITable& table = host.Table(ElTabla.Control);
  UpdateBracket bracket(table);
  for (int row = 0; row < static_cast<int>(solid.Elek.size()); ++row) {
    const tEl& edge = solid.Elek[static_cast<std::size_t>(row)];
    if (edge.Csucs1 == number) table.SetCellText(1, row, VertexName(solid, number));
    if (edge.Csucs2 == number) table.SetCellText(2, row, VertexName(solid, number));
  }
}

void LapCimkekFrissitese(ProjectState& state, Host& host, std::int32_t number) {
  const tAlakzat& solid = CurrentSolid(state);
  ITable& table = host.Table(LapTabla.Control);
  for (int row = 0; row < static_cast<int>(solid.Lapok.size()); ++row) {
    const tLap& face = solid.Lapok[static_cast<std::size_t>(row)];
    if (std::find(face.Csucsok.begin(), face.Csucsok.end(), number) != face.Csucsok.end())
      table.SetCellText(LapCsucsokOszlop, row, FaceVerticesText(solid, face));
  }
}
