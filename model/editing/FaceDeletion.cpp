#include "model/editing/FaceDeletion.h"

#include <algorithm>
#include <string>

#include "model/CheckedAccess.h"
#include "model/editing/PositionRemoval.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableLayouts.h"

void LapSzerkesztesMegszakitasa(ProjectState& state, Host& host) {
  ITable& table = host.Table(FacesTable.Control);
  const int row = table.CurrentRow();
  if (state.LapFelvetel) {
    state.LapFelvetel = false;
    table.SetCellText(FaceVerticesColumn, row, "?");
    table.SetCellText(FaceSignColumn, row, "?");
    host.MenukEngedelyezese();
  } else if (state.LapSzerkesztes) {
    // Plain numbers, each closed by ";": the next refill brings the labels back.
    const tLap& face = CurrentSolid(state).Lapok.at(static_cast<std::size_t>(state.SzerkLap - 1));
    std::string text;
    for (std::int32_t v : face.Csucsok) text += std::to_string(v) + ";";
    table.SetCellText(FaceVerticesColumn, row, text);
    state.SzerkLap = -1;
    state.LapSzerkesztes = false;
  }
  state.SegedLapMutat = false;
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.SetFocus(FacesTable.Control);
}

void LapTorlese(ProjectState& state, int index) { DeleteFaces(state, {index}); }

void DeleteFaces(ProjectState& state, const std::vector<int>& indexes) {
  tAlakzat& solid = CurrentSolid(state);
  auto& faces = solid.Lapok;
  const auto remaining = static_cast<std::size_t>(std::max(state.MaradoElemSzam, 0));
  // A count past the array names faces that are not there: nothing is valid.
  CheckPositions(indexes, remaining <= faces.size() ? remaining : 0, "Face");
  // Counted first: growing the list as it fills costs more than a second
  // look at the removed faces.
  std::size_t corners = 0;
  for (int index : indexes) corners += faces[static_cast<std::size_t>(index)].Csucsok.size();
  std::vector<std::int32_t> touched;
  touched.reserve(corners);
  for (int index : indexes) {
    const auto& numbers = faces[static_cast<std::size_t>(index)].Csucsok;
    touched.insert(touched.end(), numbers.begin(), numbers.end());
  }
  // The faces that stay feed the normals as they move down: one pass over
  // the faces, and the normals' lists made before the removed faces' lists
  // are freed.
  VertexNormalBatch normals(solid.Csucsok.size(), touched);
  faces.resize(RemovePositions(faces, remaining, indexes, [&normals](const tLap& face) { normals.Gather(face); }));
  state.MaradoElemSzam = static_cast<std::int32_t>(faces.size());
  normals.Store(solid.Csucsok);
}
