#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// "Move Selected Layers Up" and "Down" of the layer table sg_Foliak. The
// selected layer rows move one place, a block of adjacent ones as a block,
// the layer passed over landing on the far side of it. Every vertex, edge
// and face keeps its layer: their layer numbers are renumbered in one pass
// over the elements however many layers move, and the "Layer" cells of the
// element tables follow. The moved rows stay selected and the current row
// moves with them; the button at the end reached is disabled. Marks the
// project modified and repaints, also when no row was selected (the
// current row then still moves one place).
//
// Nothing happens when the first (up) or last (down) layer row is selected,
// without a current solid, or while an element or layer edit is pending
// (it holds a layer number the move would change). True when layers moved.
bool MoveLayerRowsUp(ProjectState& state, Host& host);
bool MoveLayerRowsDown(ProjectState& state, Host& host);
