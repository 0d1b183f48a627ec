#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/ProjectState.h"

// Element access that raises std::out_of_range instead of reading past an
// array: numbers inside records can come from damaged files, and the table
// fillers report such failures instead of crashing.

// The number of solids of the project, never more than the array holds.
int SolidCount(const ProjectState& state);

// True while `AktAlakzat` names a solid of the project.
bool HasCurrentSolid(const ProjectState& state);

// The current solid; a state without one is refused rather than read.
tAlakzat& CurrentSolid(ProjectState& state);
const tAlakzat& CurrentSolid(const ProjectState& state);

// Vertex `number` (1-based) of a solid.
const tCsucs& VertexAt(const tAlakzat& solid, std::int32_t number);

// Label `label` (1-based) of a label list.
const std::string& LabelAt(const std::vector<std::string>& labels, std::int32_t label);
