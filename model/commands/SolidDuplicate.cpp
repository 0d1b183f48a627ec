/*
 * Duplicates the current solid. A copy is taken, a fresh solid is appended through
 * UjAlakzatFelvetel, and the copy is adjusted and moved over the fresh one. Every table, list and
 * settings view is then reloaded from the state.
 */
#include "model/commands/SolidDuplicate.h"

#include "model/BusyCursor.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/DeleteCommands.h"
#include "model/tables/TableFilling.h"

void DuplicateSolid(ProjectState& state, Host& host) {
  if (EditPending(state) || !HasCurrentSolid(state)) return;
  BusyCursor busy(host);
  host.AnimacioStop();
  // A copy: appending the new solid may move the array.
  tAlakzat copy = CurrentSolid(state);
  UjAlakzatFelvetel(state, host, copy.Nev + " (2)");
  tAlakzat& fresh = CurrentSolid(state);

  // The copy takes the name, default layer and label switches that UjAlakzatFelvetel gave the
  // fresh solid.
  copy.Nev = fresh.Nev;
  copy.AlapFolia = fresh.AlapFolia;
  copy.ElCimkeMutat = fresh.ElCimkeMutat;
  copy.LapCimkeMutat = fresh.LapCimkeMutat;
  // The label lists are cleared below, so every element's label reference is reset to 0.
  for (tCsucs& v : copy.Csucsok) v.Cimke = 0;
  for (tEl& e : copy.Elek) e.Cimke = 0;
  for (tLap& f : copy.Lapok) f.Cimke = 0;
  copy.CsucsCimkek.clear();
  copy.ElCimkek.clear();
  copy.LapCimkek.clear();
  // One default run state is kept per animation step.
  copy.AnimAllapotok.assign(copy.AnimLepesek.size(), tAnimAllapot{});
  // The adjusted copy replaces the appended solid in place, so the new solid stays current.
  fresh = std::move(copy);

  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  FoliaAdatokBetoltese(state, host);
  LeirasBetoltese(state, host);
  // The list was filled while the copy was still a new solid (visible).
  AlakzatListaBetoltese(state, host);
  AlakzatBeallitasokBetoltese(state, host);
  host.NavigaloGombokAllapota();
  host.SzerkesztoMezokTorlese();
  Modositas(state, host);
  host.Repaint();
}
