#pragma once
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

// Ends a pending face add or modification and puts the face table's
// current row back as it was; the face records were never changed.
void LapSzerkesztesMegszakitasa(ProjectState& state, Host& host);

// Removes face `index` (0-based, below `MaradoElemSzam`) of the current
// solid: the later faces move down one place, `MaradoElemSzam` drops by one
// and the removed face's vertices get their normals from the faces that
// remain. Edges, vertices and labels stay. The left-over records past
// `MaradoElemSzam` are dropped at once, so the caller's shortening of the
// face list to `MaradoElemSzam` finds nothing left to do.
void LapTorlese(ProjectState& state, int index);

// The same for the faces at `indexes` (strictly ascending positions, each
// below `MaradoElemSzam`) in one pass: the end state of `LapTorlese` called
// for each in turn with the position minus the number already removed, the
// vertex normals recomputed once for all the removed faces' vertices.
void DeleteFaces(ProjectState& state, const std::vector<int>& indexes);
