#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

// The core's side of a solid typed in by hand: each corner through the
// vertex editors' routines with the solid's default colour and layer, as
// the window hands them a user's typing, then each face (1-based vertex
// numbers) through the face editor's. False when a corner is refused.
bool EnterSolidThroughEditors(ProjectState& state, Host& host, const std::vector<std::array<int, 3>>& corners,
                              const std::vector<std::vector<std::int32_t>>& faces);
