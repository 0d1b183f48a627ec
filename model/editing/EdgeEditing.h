#pragma once
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

// The edge editor: the main window fills `UjElCsucs1`, `UjElCsucs2` and the
// pending flags; these update the model and the edge table row by row.

// Appends the edge unless it exists in either direction ("This is an
// Existing Edge!" once per matching test).
void UjElFelvetele(ProjectState& state, Host& host);
// Rewrites edge `SzerkEl`; no duplicate test.
void ElModositasa(ProjectState& state, Host& host);
void ElSzerkesztesMegszakitasa(ProjectState& state, Host& host);
// Moves the edges after `index` (0-based) down one place and lowers
// `MaradoElemSzam`; the caller shortens the array to it.
void ElTorlese(ProjectState& state, int index);
// The same for the edges at `indexes` (strictly ascending, each below
// `MaradoElemSzam`) in one pass, as `ElTorlese` called for each in turn with
// the index minus the number already removed.
void DeleteEdges(ProjectState& state, const std::vector<int>& indexes);
