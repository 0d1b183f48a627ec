#include "model/editing/VertexDeletion.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/editing/EditHighlights.h"
#include "model/editing/PositionRemoval.h"
#include "model/tables/CellTexts.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

void CsucsSzerkesztesMegszakitasa(ProjectState& state, Host& host) {
  if (state.CsucsFelvetel) {
    state.CsucsFelvetel = false;
    host.MenukEngedelyezese();
  } else if (state.CsucsSzerkesztes) {
    ClearFacesOfVertex(state, FacesOfEditedVertex(state));
    // The stored vertex was never changed; show it again.
    WriteVertexCoordinates(host.Table(VerticesTable.Control), state.SzerkCsucs - 1, state,
                           VertexAt(CurrentSolid(state), state.SzerkCsucs));
    state.SzerkCsucs = -1;
    state.CsucsSzerkesztes = false;
  }
  state.SegedCsucsMutat = false;
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.Repaint();
  host.SetFocus(VerticesTable.Control);
}

void CsucsTorlese(ProjectState& state, Host& host, int index) { DeleteVertices(state, host, {index}); }

void DeleteVertices(ProjectState& state, Host& host, const std::vector<int>& indexes) {
  tAlakzat& solid = CurrentSolid(state);
  const std::size_t count = solid.Csucsok.size();
  CheckPositions(indexes, count, "Vertex");
  if (indexes.empty()) return;

  // below[n]: how many deleted vertices have a number smaller than n, for
  // n = 0..count + 1; deleted[n]: vertex n goes. A number n >= 1 drops by
  // below[n] (past the list by all of them), as one deletion after another
  // would lower it.
  std::vector<std::int32_t> below(count + 2, 0);
  std::vector<char> deleted(count + 1, 0);
  for (int index : indexes) deleted[static_cast<std::size_t>(index) + 1] = 1;
  for (std::size_t n = 1; n <= count + 1; ++n) below[n] = below[n - 1] + deleted[n - 1];
  const auto goes = [&](std::int32_t number) {
    return number >= 1 && static_cast<std::size_t>(number) <= count && deleted[static_cast<std::size_t>(number)];
  };
  const auto renumber = [&](std::int32_t& number) {
    if (number >= 1) number -= below[std::min(static_cast<std::size_t>(number), count + 1)];
  };

  solid.Csucsok.resize(RemovePositions(solid.Csucsok, count, indexes));

  // An edge or face on a deleted vertex goes, and so does one already marked
  // as removed (both ends 0, first entry 0), as the first deletion would
  // have dropped it.
  std::erase_if(solid.Elek, [&](const tEl& edge) {
    return goes(edge.Csucs1) || goes(edge.Csucs2) || (edge.Csucs1 == 0 && edge.Csucs2 == 0);
  });
  for (tEl& edge : solid.Elek) {
    renumber(edge.Csucs1);
    renumber(edge.Csucs2);
  }
  std::erase_if(solid.Lapok, [&](const tLap& face) {
    return std::any_of(face.Csucsok.begin(), face.Csucsok.end(), goes) ||
           (!face.Csucsok.empty() && face.Csucsok.front() == 0);
  });
  for (tLap& face : solid.Lapok) {
    for (std::int32_t& number : face.Csucsok) renumber(number);
    for (tHaromszog& triangle : face.Haromszogek) {
      renumber(triangle.Csucs1);
      renumber(triangle.Csucs2);
      renumber(triangle.Csucs3);
    }
  }

  // Each vertex check-list keeps one item per vertex.
  for (const char* name : {f_Main::clb_ElCsucsok, f_Main::clb_LapCsucsok}) {
    IItemList& list = host.ItemList(name);
    UpdateBracket bracket(list);
    for (std::size_t k = 0; k < indexes.size() && list.Count() > 0; ++k) list.Delete(list.Count() - 1);
  }
}

void ElCimkekFrissitese(ProjectState& state, Host& host, std::int32_t number) {
  const tAlakzat& solid = CurrentSolid(state);
  ITable& table = host.Table(EdgesTable.Control);
  UpdateBracket bracket(table);
  for (int row = 0; row < static_cast<int>(solid.Elek.size()); ++row) {
    const tEl& edge = solid.Elek[static_cast<std::size_t>(row)];
    if (edge.Csucs1 == number) table.SetCellText(1, row, VertexName(solid, number));
    if (edge.Csucs2 == number) table.SetCellText(2, row, VertexName(solid, number));
  }
}

void LapCimkekFrissitese(ProjectState& state, Host& host, std::int32_t number) {
  const tAlakzat& solid = CurrentSolid(state);
  ITable& table = host.Table(FacesTable.Control);
  UpdateBracket bracket(table);
  for (int row = 0; row < static_cast<int>(solid.Lapok.size()); ++row) {
    const tLap& face = solid.Lapok[static_cast<std::size_t>(row)];
    if (std::find(face.Csucsok.begin(), face.Csucsok.end(), number) != face.Csucsok.end())
      table.SetCellText(FaceVerticesColumn, row, FaceVerticesText(solid, face));
  }
}
