#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The vertex editor row: three coordinate editors (a number, or the letter
// of a named constant with an optional "-"), the colour button and the
// layer spin edit.

// Reads the editors into `UjCsucs` and repaints the view. False, without a
// message, when a coordinate is neither a number nor a defined constant; the
// coordinates read before it keep their new values.
bool UjCsucsBeolvasas(ProjectState& state, Host& host);

// Appends `UjCsucs` to the current solid unless a vertex with exactly the
// same coordinates exists ("This is an Existing Vertex!" once per match), and
// updates the vertex table and the vertex check-lists row by row.
void UjCsucsFelvetele(ProjectState& state, Host& host);
