#include "model/editing/FaceDeletion.h"

#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/editing/ShapeEditSupport.h"
#include "model/tables/TableLayouts.h"

void LapSzerkesztesMegszakitasa(ProjectState& state, Host& host) {
  ITable& table = host.Table(LapTabla.Control);
  const int row = table.CurrentRow();
  if (state.LapFelvetel) {
    state.LapFelvetel = false;
    table.SetCellText(LapCsucsokOszlop, row, "?");
    table.SetCellText(LapElojelOszlop, row, "?");
    host.MenukEngedelyezese();
  } else if (state.LapSzerkesztes) {
    // Plain numbers, each closed by ";": the next refill brings the labels back.
    const tLap& face = CurrentSolid(state).Lapok.at(static_cast<std::size_t>(state.SzerkLap - 1));
    std::string text;
    for (std::int32_t v : face.Csucsok) text += std::to_string(v) + ";";
    table.SetCellText(LapCsucsokOszlop, row, text);
    state.SzerkLap = -1;
    state.LapSzerkesztes = false;
  }
  state.SegedLapMutat = false;
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.SetFocus(LapTabla.Control);
}

void LapTorlese(ProjectState& state, int index) {
  tAlakzat& solid = CurrentSolid(state);
  auto& faces = solid.Lapok;
  if (state.MaradoElemSzam > static_cast<std::int32_t>(faces.size()) || index < 0 || index >= state.MaradoElemSzam)
    throw std::out_of_range("Face index out of bounds (" + std::to_string(index) + ")");
  const std::vector<std::int32_t> removed = faces[static_cast<std::size_t>(index)].Csucsok;
  faces.erase(faces.begin() + index);
  --state.MaradoElemSzam;
  faces.resize(static_cast<std::size_t>(state.MaradoElemSzam));
  for (std::int32_t v : removed) SetVertexNormal(state, state.AktAlakzat, v);
}
