/*
 * Implements Tools commands that loop over SolidsInScope, plus three Control menu toggles. Each
 * toggle copies its menu item's check mark into a ProjectState flag. CheckMessage reads these
 * flags when deciding whether to refuse an edit.
 */
#include "model/commands/ToolsCommands.h"

#include "model/BusyCursor.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/commands/SolidScope.h"
#include "model/editing/ConstantBinding.h"
#include "model/editing/DeleteCommands.h"
#include "model/editing/VertexMerge.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"

void FilterEqualVertices(ProjectState& state, Host& host) {
  if (EditPending(state)) return;
  const std::vector<int> solids = SolidsInScope(state, host);
  if (solids.empty()) return;
  BusyCursor busy(host);
  host.AnimacioStop();
  // After a solid's equal vertices are merged, its normals are recomputed, before the next solid
  // is processed.
  for (int solid : solids) {
    AzonosCsucsokSzurese(state, solid);
    NormalisokSzamitasa(state, solid);
  }
  // The tables are refilled once, after every solid in scope is done.
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  Modositas(state, host);
}

void LocateConstantValues(ProjectState& state, Host& host) {
  const std::vector<int> solids = SolidsInScope(state, host);
  if (solids.empty()) return;
  host.AnimacioStop();
  // Runs the constant lookup on each solid in scope.
  for (int solid : solids) KonstansErtekKereses(state, true, solid);
  Modositas(state, host);
  CsucsAdatokBetoltese(state, host);
}

void CoplanarPolygonsFilterToggled(ProjectState& state, const Host& host) {
  // Reads the check mark the item already holds after it was toggled.
  state.KontrollAzonosSik = host.Checked(f_Main::mi_AzonosSikMetszoSokszoglapok);
}

void SelfIntersectingFacesFilterToggled(ProjectState& state, const Host& host) {
  state.KontrollOnatmetszes = host.Checked(f_Main::mi_OnatmetszoLapok);
}

void CoplanarVerticesFilterToggled(ProjectState& state, const Host& host) {
  state.KontrollSikTores = host.Checked(f_Main::mi_SikTores);
}
