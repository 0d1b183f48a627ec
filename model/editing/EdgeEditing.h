#pragma once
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
