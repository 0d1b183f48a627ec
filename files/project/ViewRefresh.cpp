#include "files/project/ViewRefresh.h"

#include "model/TableFilling.h"

void AdatokUjratoltese(ProjectState& state, Host& host) {
  AdatNezetekBetoltese(state, host);
  host.SzerkesztoMezokTorlese();
}
