#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// Routines of the model's geometry that the constructions call but that are
// not on the main line yet. Each has the signature of the model's routine of
// the same name; when that routine lands, its call sites drop the
// `pending::` prefix and this file goes.
namespace pending {

// Stand-in: leaves the normals as they are.
void NormalisokSzamitasa(ProjectState& state, int solid);
// Stand-in: always 1 (a '+' face).
int SikIranyitas(const ProjectState& state, const Host& host, long long i0, long long i1, long long i2, int mode,
                 int face, int solid);

}  // namespace pending
