#pragma once
#include <array>

#include "model/ProjectState.h"

// The modelling transform an animation puts on a solid while it is drawn:
// for each run state in index order, the turns by its `Forgatas` about X,
// then Y, then Z (degrees, right-handed), then the move by its `Eltolas`,
// each multiplied onto the right, so a later step acts on the solid before
// an earlier one. The identity unless a run is prepared. Column-major, as
// the renderer loads it; drawing inside a pushed matrix restores the one
// the next solid starts from.
using AnimMatrix = std::array<double, 16>;

AnimMatrix AnimationModelMatrix(const ProjectState& state, int solid);
