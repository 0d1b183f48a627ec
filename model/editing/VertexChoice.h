#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The vertex check-lists of the edge and face editors: item k stands for
// vertex k + 1. These run for the user's toggles only; `item` is the item
// toggled, and the list already shows its new check state.

// clb_ElCsucsok: the first vertex ticked is the start point, the second the
// end point. With one ticked, every vertex already joined to it by another
// edge than the one being modified is greyed; with two, every unticked
// vertex is. "SP." and "EP." of the current row follow ("?" for a missing
// end); `SegedElMutat` holds exactly while both ends are chosen.
void EdgeVertexToggled(ProjectState& state, Host& host, int item);

// clb_LapCsucsok: ticked vertices are appended to `UjLapCsucsok` in click
// order, an unticked one is taken out; the current row's "Vertices" cell
// shows the names each followed by ";". Enabled afterwards: with one
// vertex only it; with two every vertex, with three or more those in the
// plane of the first three, in both cases minus the chosen ones but the
// last, so choices come back in reverse order only.
void FaceVertexToggled(ProjectState& state, Host& host, int item);

// The check-lists as a modify starts: the edited edge's ends ticked and
// every other vertex greyed; the edited face's vertices ticked, the last
// of them and the unticked vertices in the face's plane enabled.
void TickEdgeVerticesForModify(ProjectState& state, Host& host);
void TickFaceVerticesForModify(ProjectState& state, Host& host);
