/*
 * Fills a solid's vertex, edge and face label lists with generated names. AutoLabel applies the
 * dialog's choice to every solid or only the current one, reloads the three element tables, and
 * marks the project modified when something was labelled.
 */
#include "constructions/core/labelling/AutoLabelling.h"

#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"

namespace {

template <typename Element>
void AssignLabels(std::vector<Element>& elements, std::vector<std::string>& labels, bool upperCase) {
  labels.resize(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    labels[i] = AutoLabelText(static_cast<int>(i), upperCase);
    // Each element's label number is its 1-based position, so it points at the text just stored.
    elements[i].Cimke = static_cast<std::int32_t>(i + 1);
  }
}

tAlakzat& SolidAt(ProjectState& state, int solid) { return state.Alakzatok.at(static_cast<std::size_t>(solid)); }

}  // namespace

std::string AutoLabelText(int i, bool upperCase) {
  const char first = upperCase ? 'A' : 'a';
  std::string s;
  int k = i;
  int q = 0;
  do {
    // Subtracting 1 after dividing makes the base bijective. For i = 26: q = 1, 'A' is inserted, k
    // = 0; then q = 0 and another 'A' gives "AA". For i = 27 the result is "AB".
    q = k / 26;
    s.insert(s.begin(), static_cast<char>(first + k % 26));
    k = q - 1;
  } while (q != 0);
  return s;
}

void CsucsokCimkezese(ProjectState& state, int solid) {
  tAlakzat& a = SolidAt(state, solid);
  AssignLabels(a.Csucsok, a.CsucsCimkek, true);
}

void ElekCimkezese(ProjectState& state, int solid) {
  tAlakzat& a = SolidAt(state, solid);
  AssignLabels(a.Elek, a.ElCimkek, false);
}

void LapokCimkezese(ProjectState& state, int solid) {
  tAlakzat& a = SolidAt(state, solid);
  AssignLabels(a.Lapok, a.LapCimkek, true);
}

void AutoLabel(ProjectState& state, Host& host, const AutoLabellingChoice& choice) {
  host.SetBusyCursor(true);
  bool changed = false;
  const auto labelling = [&](int i) {
    if (choice.Vertices) CsucsokCimkezese(state, i);
    if (choice.Edges) ElekCimkezese(state, i);
    if (choice.Faces) LapokCimkezese(state, i);
    // changed becomes true only when the lambda runs for at least one solid with a kind chosen.
    changed = changed || choice.Vertices || choice.Edges || choice.Faces;
  };
  if (choice.AllSolids) {
    for (int i = 0; i < state.AlakzatSzam; ++i) labelling(i);
  } else if (HasCurrentSolid(state)) {
    labelling(state.AktAlakzat);
  }
  // The tables are reloaded even when nothing changed.
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  if (changed) Modositas(state, host);
  host.Repaint();
  host.SetBusyCursor(false);
}
