/*
 * Keeps the project description and the current solid's description in the state while the user
 * types. Each key release copies the editor's whole text and marks the project modified while
 * keeping the drawings.
 */
#include "main/pages/DescriptionPage.h"

#include "main/pages/PageEditing.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"

void ProjectInfoEnter(Host& host) {
  if (StatusBarUntinted(host)) SetKeyHint(host, "Edit Project Info");
}

void ProjectInfoKeyUp(ProjectState& state, Host& host) {
  state.ProjectLeiras = host.Text("re_ProjectIsmerteto");
  ModifiedKeepingDrawings(state, host);
}

void DescriptionShow(ProjectState& state, Host& host) {
  // Without a current solid the page loads nothing, and the key handler below stores nothing.
  if (!HasCurrentSolid(state)) return;
  LeirasBetoltese(state, host);
  // The focus goes only to an enabled editor.
  if (host.Enabled("re_Leiras")) host.SetFocus("re_Leiras");
}

void DescriptionEnter(Host& host) {
  if (StatusBarUntinted(host)) SetKeyHint(host, "Edit Description");
}

void DescriptionKeyUp(ProjectState& state, Host& host) {
  if (!HasCurrentSolid(state)) return;
  CurrentSolid(state).Leiras = host.Text("re_Leiras");
  ModifiedKeepingDrawings(state, host);
}
