#pragma once
#include "fixtures/FakeHost.h"
#include "model/ProjectState.h"

// The promises every reader and edit keeps about the project it leaves. A
// broken one ends the run (FuzzCheck.h).

// Every number and index of the project in range: coordinates and constant
// values within the coordinate bound, every other float finite, vertex
// numbers of edges, faces and triangles naming vertices, faces of three
// vertices or more, layer and label numbers within their lists, constant
// indexes bound to an existing constant or to none, flags 0 or 1, animation
// steps known and as many run states as steps, the current solid and the
// solid count in line with the solid list.
void CheckProjectInRange(const ProjectState& state);

// The project can be saved, the saved file opens without a message into the
// same solids, constants and settings, and saving that gives the same bytes.
void CheckSavesAndReadsBack(ProjectState& state, FakeHost& host);

// Whether a message box of the error type was shown: how the readers report
// a file they refuse.
bool ErrorShown(const FakeHost& host);
