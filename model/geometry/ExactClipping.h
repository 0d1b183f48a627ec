#pragma once
#include <cstdint>
#include <vector>

#include "model/Records.h"

// Side tests without a tolerance, for a face the clipping with the
// orientation tolerance does not cut soundly: where corners read 0 within
// the tolerance (nearly straight corners, a small face), they count as
// turning either way, so no corner may count as an ear, or an ear may turn
// against the face. Corners are seen on the dominant axis of the boundary's
// vector area, and turn "the face's way" as the boundary does as a whole.

// The triangles (vertex numbers of `solid`) tile the boundary: each turns
// the face's way or has no area there, and their areas add up to the area
// the boundary encloses (none overlaps another, none is missing).
bool TilesTheBoundary(const tAlakzat& solid, const std::vector<std::int32_t>& boundary,
                      const std::vector<tHaromszog>& triangles);

// Cuts the boundary (vertex numbers of `solid`, in order) into triangles
// that turn the face's way. A corner is an ear when it turns that way and no
// other vertex lies in its triangle or on its sides (a vertex at one of its
// points aside); an exactly straight corner is taken out without a
// triangle. Returns false, leaving `triangles` in an unspecified state, when
// a turn of the list finds no ear.
bool ClipExactly(const tAlakzat& solid, const std::vector<std::int32_t>& boundary,
                 std::vector<tHaromszog>& triangles);
