#pragma once
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

// The solids a Tools command works on: every solid while the tool button
// "Use Viewing Options for All Solids (F8)" (tb_MultiVezerlo) is down, else
// the current solid; none without a current solid.
std::vector<int> SolidsInScope(const ProjectState& state, const Host& host);
