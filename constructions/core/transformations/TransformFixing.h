#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The three ways a transformed working copy (see WorkingCopy.h) of solid
// `source` (0-based) is fixed in the project. Each recomputes the face
// signs and normals of the solid it changes.

// The items of the fixing-mode combo, in order.
enum TransformFixingMode : int { FixingNewSolid = 0, FixingJoin = 1, FixingOverwrite = 2 };

// Appends the copy as a new solid "Transformated <name>" with the source's
// colours, sizes, display flags and description; its elements sit on layer
// 0 without labels. The current solid stays.
void FixAsNewSolid(ProjectState& state, int source, const tAlakzat& work);

// Binds the copy into the source solid. A copy vertex with exactly the
// coordinates of a source vertex (the last such) is that vertex; the others
// are appended as plain numbers on layer 0, and so are every edge and face
// of the copy, renumbered. With `priming` appended elements get primed
// labels (`VesszosCimke`) and a shared vertex's label becomes
// "<its label> = <primed copy label>" when both have labels. Then vertices
// that coincide within 1e-6 are merged. Lets pending window events through
// every 100 vertices and edges.
void JoinIntoSource(ProjectState& state, Host& host, int source, const tAlakzat& work, bool priming);

// Writes the copy's coordinates over the source solid's vertices; bindings,
// colours, layers, labels, edges and faces stay.
void OverwriteSource(ProjectState& state, int source, const tAlakzat& work);
