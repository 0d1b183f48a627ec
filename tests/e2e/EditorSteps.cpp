/*
 * Feeds a solid to the core through the vertex and face editor routines: each corner's text,
 * colour and layer are set on the host and read in before it is added, then each face's vertex
 * list is added with the solid's defaults.
 */
#include "tests/e2e/EditorSteps.h"

#include <string>

#include "model/editing/FaceEditing.h"
#include "model/editing/VertexEntry.h"

bool EnterSolidThroughEditors(ProjectState& state, Host& host, const std::vector<std::array<int, 3>>& corners,
                              const std::vector<std::vector<std::int32_t>>& faces) {
  const tAlakzat& solid = state.Current();
  for (const auto& corner : corners) {
    host.SetText("fe_UjCsucsX", std::to_string(corner[0]));
    host.SetText("fe_UjCsucsY", std::to_string(corner[1]));
    host.SetText("fe_UjCsucsZ", std::to_string(corner[2]));
    host.SetColor("cb_CsucsSzin", solid.AlapCsucsSzin);
    host.SetValue("se_CsucsFolia", solid.AlapFolia);
    state.CsucsFelvetel = true;
    // A refused corner returns false at once, so no later corner or face is added.
    if (!UjCsucsBeolvasas(state, host)) return false;
    UjCsucsFelvetele(state, host);
  }
  for (const auto& face : faces) {
    host.SetColor("cb_LapSzin", solid.AlapLapSzin);
    host.SetValue("se_LapFolia", solid.AlapFolia);
    state.LapFelvetel = true;
    state.UjLapCsucsok = face;
    UjLapFelvetele(state, host);
  }
  return true;
}
