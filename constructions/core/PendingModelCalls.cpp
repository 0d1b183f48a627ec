#include "constructions/core/PendingModelCalls.h"

namespace pending {

void NormalisokSzamitasa(ProjectState&, int) {}

int SikIranyitas(const ProjectState&, const Host&, long long, long long, long long, int, int, int) { return 1; }

void UjAlakzatFelvetel(ProjectState& state, Host&, const std::string& nev) {
  state.Alakzatok.resize(static_cast<std::size_t>(state.AlakzatSzam));
  tAlakzat& a = state.Alakzatok.emplace_back();
  a.Nev = nev;
  a.Lathato = 1;
  a.CsucsokMutat = a.ElekMutat = a.LapokMutat = 1;
  a.CsucsCimkeMutat = 1;
  a.AlapCsucsSzin = state.CsucsSzin;
  a.AlapElSzin = state.ElSzin;
  a.AlapLapSzin = state.LapSzin;
  a.CsucsMeretAlak = state.CsucsMeret;
  a.ElVastagsagAlak = state.ElVastagsag;
  ++state.AlakzatSzam;
  state.AktAlakzat = state.AlakzatSzam - 1;
}

void Modositas(ProjectState& state, Host&) { state.Modositott = true; }

void CsucsAdatokBetoltese(ProjectState&, Host&) {}
void ElAdatokBetoltese(ProjectState&, Host&) {}
void LapAdatokBetoltese(ProjectState&, Host&) {}
void FoliaAdatokBetoltese(ProjectState&, Host&) {}
void KonstansAdatokBetoltese(ProjectState&, Host&) {}
void LeirasBetoltese(ProjectState&, Host&) {}
void AlakzatListaBetoltese(ProjectState&, Host&) {}
void AlakzatBeallitasokBetoltese(ProjectState&, Host&) {}

}  // namespace pending
