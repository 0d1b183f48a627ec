#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// Tools > Duplicate Solid: appends a copy of the current solid named
// "<name> (2)" and makes it current. The copy has the source's geometry
// (vertices, edges, faces with their triangles and normals), colours, layers,
// display settings, description, origin note, animation steps (their run
// states zeroed) and transformation list, but no labels: its elements name
// no label, and its default layer and its edge and face number switches are
// a new solid's. Every view is refilled, the project marked modified and the
// view repainted. Does nothing while an edit is pending.
void DuplicateSolid(ProjectState& state, Host& host);
