#include "files/project/ViewRefresh.h"

#include "model/tables/TableFilling.h"

void AdatokUjratoltese(ProjectState& state, Host& host) {
  LoadProjectViews(state, host);
  host.SzerkesztoMezokTorlese();
}
