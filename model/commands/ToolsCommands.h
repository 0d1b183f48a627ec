#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The Tools and Control menu commands that run on the model as it is. The
// scope of the first two follows tb_MultiVezerlo (SolidsInScope); tables show
// the current solid only. Checking Orientable Surface is
// CheckSurfaceOrientability.

// "Filtering Equal Vertices": with the hourglass, stops the animation, merges
// the coincident vertices of each solid in scope and recomputes its normals;
// refills the vertex, edge and face tables and marks the project modified.
// Does nothing while an edit is pending.
void FilterEqualVertices(ProjectState& state, Host& host);

// "Locate Constant Values": stops the animation, binds the coordinates of
// each solid in scope that hold a named constant's value (or its negative)
// to it, marks the project modified and refills the vertex table.
void LocateConstantValues(ProjectState& state, Host& host);

// The Control menu's check toggles: the option takes its menu item's new
// check mark. The project is not marked modified.
void CoplanarPolygonsFilterToggled(ProjectState& state, const Host& host);       // mi_AzonosSikMetszoSokszoglapok
void SelfIntersectingFacesFilterToggled(ProjectState& state, const Host& host);  // mi_OnatmetszoLapok
void CoplanarVerticesFilterToggled(ProjectState& state, const Host& host);       // mi_SikTores
