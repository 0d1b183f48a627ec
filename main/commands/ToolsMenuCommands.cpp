/*
 * Binds the Tools menu's model commands and the Control menu's filter toggles through a single
 * table of action names and commands. Most entries are plain functions over the project and Host.
 * Edges from faces reads the all-solids button at click time, and the random colours each get a
 * fresh clock-seeded byte.
 */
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
    {"mi_Osszefesules", MergeSolids},
    {"mi_AlakzatDuplikalas", DuplicateSolid},
    {"mi_ElekLapokAlapjan",
     [](ProjectState& s, Host& h) { EdgesFromFaces(s, h, h.Checked("tb_MultiVezerlo")); }},
    {"mi_AzonosCsucsSzures", FilterEqualVertices},
    {"mi_KonstansErtekKeres", LocateConstantValues},
    {"mi_FeluletIranyithatosag", CheckSurfaceOrientability},
    {"mi_KoordinataPontszin", VertexColorsFromCoordinates},
    {"mi_ElLapSzinCsucsSzinAlapjan", EdgeAndFaceColorsFromVertices},
    // Each run draws from a generator seeded anew from the clock.
    {"mi_VeletlenPontszin", [](ProjectState& s, Host& h) { RandomVertexColors(s, h, ClockSeededRandomByte()); }},
    {"mi_VeletlenLapszin", [](ProjectState& s, Host& h) { RandomFaceColors(s, h, ClockSeededRandomByte()); }},
    {"mi_AzonosSikMetszoSokszoglapok", CoplanarPolygonsFilterToggled},
    {"mi_OnatmetszoLapok", SelfIntersectingFacesFilterToggled},
    {"mi_SikTores", CoplanarVerticesFilterToggled},
};

}  // namespace

void ConnectToolsMenuCommands(const CommandBinding& binding) {
  ProjectState& state = binding.State;
  Host& host = binding.WindowHost;
  // The handler keeps a reference to the table entry's command rather than a copy; kItems has
  // static storage, so the reference stays valid for the whole run.
  for (const auto& [item, command] : kItems)
    binding.SetHandler(item, [&state, &host, &command = command] { command(state, host); });
}
