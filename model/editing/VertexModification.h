#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// Commits the pending move of vertex `SzerkCsucs` of the current solid to
// `UjCsucs`. The faces marked `Kiemelt` (those holding the vertex) are first
// checked as they would be after the move; a refusal shows one message and
// ends in the silent abort with the project unchanged and the edit pending.
// A commit writes the vertex with the editors' colour and layer, sets the
// touched faces' flags, re-derives their shape, rewrites the vertex row,
// closes the editor and marks the project modified.
void CsucsModositasa(ProjectState& state, Host& host);
