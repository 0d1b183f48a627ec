/*
 * Two model routines: the normals call changes nothing; the orientation call returns 1.
 */
#include "constructions/core/PendingModelCalls.h"

namespace pending {

void NormalisokSzamitasa(ProjectState&, int) {}

int SikIranyitas(const ProjectState&, const Host&, long long, long long, long long, int, int, int) { return 1; }

}  // namespace pending
