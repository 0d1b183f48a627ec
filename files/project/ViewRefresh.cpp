/*
 * Refills the project's views, then clears the element editor fields.
 */
#include "files/project/ViewRefresh.h"

#include "model/tables/TableFilling.h"

void RefreshViewsAfterRead(ProjectState& state, Host& host) {
  LoadProjectViews(state, host);
  host.SzerkesztoMezokTorlese();
}
