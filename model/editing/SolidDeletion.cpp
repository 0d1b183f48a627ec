/*
 * Deletes one solid after confirmation, keeping the solid count, the vector length and the current
 * index in step before the lists, views and menus are refreshed.
 */
#include "model/editing/SolidDeletion.h"

#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/DeleteCommands.h"
#include "model/tables/TableFilling.h"

bool DeleteSolidCommand(ProjectState& state, Host& host, int selected) {
  if (EditPending(state) || state.DualisNyitva) return false;
  if (selected < 0 || selected >= state.AlakzatSzam || selected >= static_cast<int>(state.Alakzatok.size()))
    return false;
  if (!ConfirmYesNo(host, "Are You Sure You Want to Delete?", "Delete Solid")) return false;

  state.Alakzatok.erase(state.Alakzatok.begin() + selected);
  --state.AlakzatSzam;
  state.Alakzatok.resize(static_cast<std::size_t>(state.AlakzatSzam));
  // With three solids and the third current, any deletion leaves the count at 2 and the current
  // index at 2, so the index drops to 1.
  if (state.AktAlakzat == state.AlakzatSzam) --state.AktAlakzat;

  AlakzatListaBetoltese(state, host);
  LoadCurrentSolidViews(state, host);
  host.MenukEngedelyezese();
  Modositas(state, host);
  host.Repaint();
  return true;
}
