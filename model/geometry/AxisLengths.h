#pragma once
#include "model/ProjectState.h"

// The lengths of the drawn coordinate axes: per axis the largest signed
// coordinate of every vertex of every solid (hidden ones too) and of the
// vertex being entered or modified; an axis that stays exactly 0 gets 1.0.
void TengelyMeretek(ProjectState& state);
