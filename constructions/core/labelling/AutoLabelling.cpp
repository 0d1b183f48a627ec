#include "constructions/core/labelling/AutoLabelling.h"

#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"

namespace {

template <typename Elem>
void AssignLabels(std::vector<Elem>& elemek, std::vector<std::string>& cimkek, bool nagybetu) {
  cimkek.resize(elemek.size());
  for (std::size_t i = 0; i < elemek.size(); ++i) {
    cimkek[i] = AutoLabelText(static_cast<int>(i), nagybetu);
    elemek[i].Cimke = static_cast<std::int32_t>(i + 1);
  }
}

tAlakzat& SolidAt(ProjectState& state, int alakzat) { return state.Alakzatok.at(static_cast<std::size_t>(alakzat)); }

}  // namespace

std::string AutoLabelText(int i, bool nagybetu) {
  const char elso = nagybetu ? 'A' : 'a';
  std::string s;
  int k = i;
  int q = 0;
  do {
    q = k / 26;
    s.insert(s.begin(), static_cast<char>(elso + k % 26));
    k = q - 1;
  } while (q != 0);
  return s;
}

void CsucsokCimkezese(ProjectState& state, int alakzat) {
  tAlakzat& a = SolidAt(state, alakzat);
  AssignLabels(a.Csucsok, a.CsucsCimkek, true);
}

void ElekCimkezese(ProjectState& state, int alakzat) {
  tAlakzat& a = SolidAt(state, alakzat);
  AssignLabels(a.Elek, a.ElCimkek, false);
}

void LapokCimkezese(ProjectState& state, int alakzat) {
  tAlakzat& a = SolidAt(state, alakzat);
  AssignLabels(a.Lapok, a.LapCimkek, true);
}

void AutoLabel(ProjectState& state, Host& host, const AutoCimkezesValasztas& v) {
  host.SetBusyCursor(true);
  bool valtozott = false;
  const auto cimkezes = [&](int i) {
    if (v.Csucsok) CsucsokCimkezese(state, i);
    if (v.Elek) ElekCimkezese(state, i);
    if (v.Lapok) LapokCimkezese(state, i);
    valtozott = valtozott || v.Csucsok || v.Elek || v.Lapok;
  };
  if (v.Osszes) {
    for (int i = 0; i < state.AlakzatSzam; ++i) cimkezes(i);
  } else if (HasCurrentSolid(state)) {
    cimkezes(state.AktAlakzat);
  }
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  if (valtozott) Modositas(state, host);
  host.Repaint();
  host.SetBusyCursor(false);
}
