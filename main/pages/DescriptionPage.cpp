#include "main/pages/DescriptionPage.h"

#include "main/pages/PageEditing.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"

void ProjectIsmertetoEnter(Host& host) {
  if (StatusBarUntinted(host)) SetKeyHint(host, "Edit Project Info");
}

void ProjectIsmertetoKeyUp(ProjectState& state, Host& host) {
  state.ProjectLeiras = host.Text("re_ProjectIsmerteto");
  ModifiedKeepingDrawings(state, host);
}

void LeirasShow(ProjectState& state, Host& host) {
  if (!HasCurrentSolid(state)) return;
  LeirasBetoltese(state, host);
  if (host.Enabled("re_Leiras")) host.SetFocus("re_Leiras");
}

void LeirasEnter(Host& host) {
  if (StatusBarUntinted(host)) SetKeyHint(host, "Edit Description");
}

void LeirasKeyUp(ProjectState& state, Host& host) {
  if (!HasCurrentSolid(state)) return;
  CurrentSolid(state).Leiras = host.Text("re_Leiras");
  ModifiedKeepingDrawings(state, host);
}
