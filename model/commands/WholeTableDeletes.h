#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The deletes of the table menus that act on a whole list; the row and
// selection deletes are the data tables' delete commands. Each does nothing
// while an element, constant or animation step is being added or modified.
// True when the command ran.

// "Delete Unused Vertices": without a question deletes every vertex that no
// edge ends at and no face lists, then (also when there was none) marks the
// project modified, refills the vertex, edge and face tables, repaints and
// makes the vertex table's first row current. Needs only a current solid.
bool RemoveUnusedVertices(ProjectState& state, Host& host);

// "Delete All Edges" / "Delete All Faces": after "&Yes" empties the list; the
// table keeps only its new row, which becomes current. Deleting the faces
// also recomputes the normals.
bool DeleteAllEdges(ProjectState& state, Host& host);
bool DeleteAllFaces(ProjectState& state, Host& host);

// "Delete All Layers": after "&Yes" removes every layer; every element goes
// to the base layer and so does the solid's default layer, and the layer
// spin edits are narrowed to the base layer.
bool DeleteAllLayers(ProjectState& state, Host& host);
