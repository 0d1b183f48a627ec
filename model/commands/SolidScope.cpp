/*
 * Picks the indices of the solids a Tools command acts on.
 */
#include "model/commands/SolidScope.h"

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"

std::vector<int> SolidsInScope(const ProjectState& state, const Host& host) {
  if (!HasCurrentSolid(state)) return {};
  // When the button is up, the result is only the current solid's index.
  if (!host.Checked(f_Main::tb_MultiVezerlo)) return {state.AktAlakzat};
  std::vector<int> all;
  for (int s = 0; s < SolidCount(state); ++s) all.push_back(s);
  return all;
}
