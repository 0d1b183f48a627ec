#pragma once
#include "fixtures/FakeHost.h"
#include "model/ProjectState.h"

// The project a fuzz run starts from, so that what a reader keeps or resets
// can be seen: constants A = 1 and B = -2, and the current solid "Start", a
// triangle one of whose coordinates is bound to A, marked modified; the
// window holds the default settings.
void StartingProject(ProjectState& state, FakeHost& host);
