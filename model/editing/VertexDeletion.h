#pragma once
#include <cstdint>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

// Ends a pending vertex add or modification, leaving the model as it was.
void CsucsSzerkesztesMegszakitasa(ProjectState& state, Host& host);

// Deletes vertex `index` (0-based) of the current solid with every edge and
// face that uses it, renumbers the references to the later vertices and
// drops the last item of both vertex check-lists. The caller refills the
// tables.
void CsucsTorlese(ProjectState& state, Host& host, int index);

// The same for the vertices at `indexes` (strictly ascending, 0-based) in one
// pass: the end state of `CsucsTorlese` called for each in turn with the
// index minus the number already deleted.
void DeleteVertices(ProjectState& state, Host& host, const std::vector<int>& indexes);

// After vertex `number`'s label changed: rewrite the edge-end cells of
// sg_Elek and the vertex-list cells of sg_Lapok that name it.
void ElCimkekFrissitese(ProjectState& state, Host& host, std::int32_t number);
void LapCimkekFrissitese(ProjectState& state, Host& host, std::int32_t number);
