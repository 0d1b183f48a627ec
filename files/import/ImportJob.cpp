/*
 * Holds the steps of one import. StartSolid adds each started solid's index to FilledSolids.
 * Target takes the last of those indexes, and DropBadElements walks all of them. FinishImport
 * refreshes the main window once at the end. FilledSolids is the state they share, so data a
 * reader meets before its first StartSolid has no target.
 */
#include "files/import/ImportJob.h"

#include <algorithm>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Host.h"
#include "model/ProjectLifecycle.h"
#include "model/ProjectState.h"
#include "model/tables/TableFilling.h"

tAlakzat* ImportJob::Target() {
  if (Result.FilledSolids.empty()) return nullptr;
  // The last entry is the solid being filled; an index outside Alakzatok gives nullptr instead of
  // a reference past the vector.
  const auto index = static_cast<std::size_t>(Result.FilledSolids.back());
  return index < State.Alakzatok.size() ? &State.Alakzatok[index] : nullptr;
}

void ImportJob::StartSolid(const std::string& name, bool showVertices) {
  ProjectState& s = State;
  const auto& filled = Result.FilledSolids;
  // Reuse needs a current solid with no vertices whose index is not yet in FilledSolids. The last
  // test matters for two "Solid" keywords in a row: the first solid, still empty, is already
  // listed, so the second one appends a new solid instead of renaming it.
  const bool reuse = HasCurrentSolid(s) && s.Current().Csucsok.empty() &&
                     std::find(filled.rbegin(), filled.rend(), s.AktAlakzat) == filled.rend();
  if (reuse) {
    s.Current().Nev = name;
  } else {
    AppendNewSolid(s, host, name);
    SolidAppended = true;
  }
  // Recorded in both branches, so a reused solid is cleaned and completed exactly like an appended
  // one.
  Result.FilledSolids.push_back(s.AktAlakzat);

  tAlakzat& a = s.Current();
  a.CsucsMeretAlak = static_cast<float>(Options.se_CsucsMeret);
  a.ElVastagsagAlak = static_cast<float>(Options.se_ElVastagsag);
  a.CsucsCimkeMutat = 0;
  a.AlapCsucsSzin = s.CsucsSzin;
  a.AlapElSzin = s.ElSzin;
  a.AlapLapSzin = s.LapSzin;
  a.CsucsokMutat = showVertices ? 1 : 0;
  a.ElekMutat = 1;
  a.LapokMutat = 1;
  a.SimaArnyalas = 0;
}

void DropBadElementsOfSolid(tAlakzat& solid) {
  const auto count = static_cast<std::int64_t>(solid.Csucsok.size());
  // Vertex numbers are 1-based; the count is held as 64 bits so the comparison with a 32-bit
  // number holds for any vector size.
  const auto valid = [count](std::int32_t number) { return number >= 1 && number <= count; };
  std::erase_if(solid.Elek, [&](const tEl& e) { return !valid(e.Csucs1) || !valid(e.Csucs2); });
  std::erase_if(solid.Lapok, [&](const tLap& f) {
    return f.Csucsok.size() < 3 || !std::all_of(f.Csucsok.begin(), f.Csucsok.end(), valid);
  });
}

void ImportJob::DropBadElements() {
  for (const std::int32_t index : Result.FilledSolids) {
    if (index >= 0 && index < static_cast<std::int32_t>(State.Alakzatok.size()))
      DropBadElementsOfSolid(State.Alakzatok[static_cast<std::size_t>(index)]);
  }
}

void ImportJob::FinishImport() {
  host.SetVisible(f_Import::g_Szazalek, false);
  // What an appended solid's refresh shows beyond the fills below.
  if (SolidAppended) {
    FoliaAdatokBetoltese(State, host);
    host.ClearTree(f_Main::tv_Info);
  }
  if (!ViewsRefilledAfter) {
    CsucsAdatokBetoltese(State, host);
    ElAdatokBetoltese(State, host);
    LapAdatokBetoltese(State, host);
  }
  AlakzatListaBetoltese(State, host);
  KonstansAdatokBetoltese(State, host);
  if (!ViewsRefilledAfter) LeirasBetoltese(State, host);
  AlakzatBeallitasokBetoltese(State, host);
  host.MenukEngedelyezese();
  host.SzerkesztoMezokTorlese();
  Modositas(State, host);
  // The one option is written to the toolbar button, the state and the menu item, so all three
  // agree afterwards.
  const bool axes = Options.cb_KoordRendszer;
  host.SetChecked(f_Main::tb_Koord, axes);
  State.KoordTengelyMutat = axes;
  host.SetChecked(f_Main::mi_Koord, axes);
  host.FenyKameraPozicio();
  host.Repaint();
}
