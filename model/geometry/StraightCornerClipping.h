#pragma once
#include <cstdint>
#include <vector>

#include "model/ProjectState.h"

// The face analysis's ear clipping passes over a concave face with exactly
// collinear corners (points on a straight run, a point repeated); when such
// a face has no triangles (an import made it), it would be neither drawn nor
// exported. It is clipped around those corners instead.

// The vertex numbers of `boundary` in its order from position `start`, less
// every corner whose three points are exactly collinear, taken out until no
// such corner is left (or fewer than three vertices: the boundary encloses
// no area). The vertex at `start` stays unless it is the tip of a spike.
std::vector<std::int32_t> WithoutStraightCorners(const tAlakzat& solid, const std::vector<std::int32_t>& boundary,
                                                 int start);

// Fills the empty triangle list of face `face` (0-based) of solid `solid`
// from its boundary without the straight corners, starting from the extreme
// vertex `extreme`, unless what is left crosses itself or encloses no area.
// The face's flags are not touched.
void ClipAroundStraightCorners(ProjectState& state, int solid, int face, int extreme);
