#pragma once
#include <vector>

#include "model/Host.h"
#include "model/Records.h"

// A construction or transformation whose result would put a coordinate
// beyond the coordinate bound (or make it NaN) is refused before the project
// changes: "A Coordinate of the Result would Exceed 1E18 in Absolute Value!"
// (caption "Invalid Value"), then the silent abort.
void CheckResultBound(Host& host, float x, float y, float z);
void CheckResultBound(Host& host, const std::vector<tCsucs>& vertices);
