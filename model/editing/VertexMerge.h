#pragma once
#include "model/ProjectState.h"

// Merges the vertices of solid `solidIndex` (0-based) that coincide within
// 1e-6 per coordinate: each vertex goes into the earliest vertex it
// coincides with, which keeps all its own fields, and every edge, face and
// triangle is renumbered. Degenerate edges and faces stay. The check-lists,
// tables and normals are left to the caller.
void AzonosCsucsokSzurese(ProjectState& state, int solidIndex);
