/*
 * Opens the Animations dialog after stopping playback. If none of the counted solids has vertices,
 * it shows a warning instead.
 */
#include "main/commands/AnimationEditing.h"

#include <algorithm>

#include "constructions/animation/AnimationDialog.h"
#include "main/commands/AnimationPlayback.h"
#include "model/CheckedAccess.h"
#include "model/Messages.h"

void mi_AnimacioBeallitasClick(ProjectState& state, Host& host, RegistryStore& registry, QMenu* pm_Lepeskoz,
                               QWidget* parent) {
  // Playback stops even when the warning follows.
  mi_AnimacioStopClick(state, host);
  const auto begin = state.Alakzatok.begin();
  // Only the first SolidCount(state) solids are checked. A count of zero always warns.
  if (std::none_of(begin, begin + SolidCount(state), [](const tAlakzat& a) { return !a.Csucsok.empty(); })) {
    ShowOkMessage(host, "There aren't any Vertices in the Project", "Not Enough Data", MsgDlgType::Warning);
    return;
  }
  // It releases itself when closed.
  (new Tf_Animacio(state, host, registry, pm_Lepeskoz, parent))->exec();
}
