#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// Tools > Merge Solids: joins every solid of the project into the first one.
// Stops the animation and wraps the first solid's description and origin
// note in a "[1] »" header, also when the project holds one solid only, which
// is then refused with "There is only One Solid in the Project!" and does not
// mark the project modified. Otherwise each further solid in turn brings
// over its vertices, except those exactly equal (-0 equal to +0) to a vertex
// the first solid held before that solid came (the highest-numbered such
// vertex stands in for it), its edges, faces and triangles renumbered, its
// layers while the total stays within 255 (its elements shifted along with
// them, base-layer elements staying on the base layer; when its layers do
// not fit, its elements go to the base layer) and its description and origin
// note under a "[i] »" header. Then repeated edges (either direction) and
// faces (the same cyclic order) are removed, keeping the first; the project
// is cut to that one solid, its normals recomputed, every view refilled and
// the project marked modified. Pending window events are let through between
// the phases. Does nothing while an edit is pending.
void MergeSolids(ProjectState& state, Host& host);
