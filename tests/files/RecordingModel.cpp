#include "RecordingModel.h"

void RecordingModel::LapokElemzese(ProjectState&, const Host&, int first, int last) {
  log_.push_back("LapokElemzese " + std::to_string(first) + " " + std::to_string(last));
}

void RecordingModel::NormalisokSzamitasa(ProjectState&, int solid) {
  log_.push_back("NormalisokSzamitasa " + std::to_string(solid));
}

void RecordingModel::UjAlakzatFelvetel(ProjectState& state, Host&, const std::string& nev) {
  log_.push_back("UjAlakzatFelvetel " + nev);
  state.AlakzatSzam += 1;
  state.AktAlakzat = state.AlakzatSzam - 1;
  state.Alakzatok.resize(static_cast<std::size_t>(state.AlakzatSzam));
  tAlakzat& a = state.Akt();
  // The slot is reset to a default tAlakzat before the new-solid settings are applied.
  a = tAlakzat{};
  a.Nev = nev;
  a.Lathato = a.CsucsokMutat = a.ElekMutat = a.LapokMutat = a.CsucsCimkeMutat = 1;
}

void RecordingModel::UjProjectAlapallapot(ProjectState& state, Host& host) {
  log_.push_back("UjProjectAlapallapot");
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  // -1 marks that no solid is current. The next UjAlakzatFelvetel raises AlakzatSzam to 1 and
  // makes solid 0 current.
  state.AktAlakzat = -1;
  state.KonstansBetuk.clear();
  state.KonstansErtekek.clear();
  state.KonstansBetuHalmaz.reset();
  state.ProjectFajlNev.clear();
  host.SetCaption(ProjectState::ProgramCim);
}

std::vector<std::string> RefillCalls() {
  return {"CsucsAdatokBetoltese", "ElAdatokBetoltese",           "LapAdatokBetoltese",
          "FoliaAdatokBetoltese", "KonstansAdatokBetoltese",     "LeirasBetoltese",
          "AlakzatBeallitasokBetoltese", "AlakzatListaBetoltese", "SzerkesztoMezokTorlese"};
}
