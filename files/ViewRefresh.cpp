/*
 * Refills the views by calling the model's table fillers directly in the shared order, then clears
 * the element editors' fields.
 */
#include "files/ViewRefresh.h"

#include "model/TableFilling.h"

void AdatokUjratoltese(ProjectState& state, Host& host) {
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  FoliaAdatokBetoltese(state, host);
  KonstansAdatokBetoltese(state, host);
  LeirasBetoltese(state, host);
  AlakzatBeallitasokBetoltese(state, host);
  AlakzatListaBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
}
