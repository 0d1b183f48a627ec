#include "files/project/ViewRefresh.h"

#include "model/tables/TableFilling.h"

void AdatokUjratoltese(ProjectState& state, Host& host) {
  AdatNezetekBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
}
