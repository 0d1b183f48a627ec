/*
 * Refills the views through the ModelRoutines interface in a fixed order, from vertices to the
 * solid list, then clears the element editors' fields.
 */
#include "files/ModelRoutines.h"

void AdatokUjratoltese(ProjectState& state, Host& host, ModelRoutines& model) {
  model.CsucsAdatokBetoltese(state, host);
  model.ElAdatokBetoltese(state, host);
  model.LapAdatokBetoltese(state, host);
  model.FoliaAdatokBetoltese(state, host);
  model.KonstansAdatokBetoltese(state, host);
  model.LeirasBetoltese(state, host);
  model.AlakzatBeallitasokBetoltese(state, host);
  model.AlakzatListaBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
}
