#pragma once
#include <array>
#include <vector>

#include "model/ProjectState.h"

// The lengths of the drawn coordinate axes: per axis the largest signed
// coordinate of every vertex of every solid (hidden ones too) and of the
// vertex being entered or modified; an axis that stays exactly 0 gets 1.0.
void TengelyMeretek(ProjectState& state);

// The largest X, Y and Z of the solid's vertices, or 0 where none is
// larger.
std::array<float, 3> LargestCoordinates(const tAlakzat& solid);

// The same from the largest coordinates of each solid below the count (in
// their order), found before.
void TengelyMeretek(ProjectState& state, const std::vector<std::array<float, 3>>& largest);
