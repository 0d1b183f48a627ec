#include "main/commands/ToolsMenuCommands.h"

#include <functional>
#include <utility>

#include "model/commands/ColorGenerators.h"
#include "model/commands/SolidDuplicate.h"
#include "model/commands/SolidMerge.h"
#include "model/commands/ToolsCommands.h"
#include "model/editing/EdgesFromFaces.h"
#include "model/geometry/Orientability.h"

namespace {

using Command = std::function<void(ProjectState&, Host&)>;

const std::pair<const char*, Command> kItems[] = {
    {"mi_Osszefesules", AlakzatokOsszefesulese},
    {"mi_AlakzatDuplikalas", AlakzatDuplikalas},
    {"mi_ElekLapokAlapjan",
     [](ProjectState& s, Host& h) { ElekLapokAlapjan(s, h, h.Checked("tb_MultiVezerlo")); }},
    {"mi_AzonosCsucsSzures", AzonosCsucsSzures},
    {"mi_KonstansErtekKeres", KonstansErtekKeres},
    {"mi_FeluletIranyithatosag", CheckSurfaceOrientability},
    {"mi_KoordinataPontszin", KoordinataPontszin},
    {"mi_ElLapSzinCsucsSzinAlapjan", ElLapSzinCsucsSzinAlapjan},
    // Each run draws from a generator seeded anew from the clock.
    {"mi_VeletlenPontszin", [](ProjectState& s, Host& h) { VeletlenPontszin(s, h, ClockSeededRandomByte()); }},
    {"mi_VeletlenLapszin", [](ProjectState& s, Host& h) { VeletlenLapszin(s, h, ClockSeededRandomByte()); }},
    {"mi_AzonosSikMetszoSokszoglapok", CoplanarPolygonsFilterToggled},
    {"mi_OnatmetszoLapok", SelfIntersectingFacesFilterToggled},
    {"mi_SikTores", CoplanarVerticesFilterToggled},
};

}  // namespace

void ConnectToolsMenuCommands(const CommandBinding& binding) {
  ProjectState& state = binding.State;
  Host& host = binding.WindowHost;
  for (const auto& [item, command] : kItems)
    binding.SetHandler(item, [&state, &host, &command] { command(state, host); });
}
