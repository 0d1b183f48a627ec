#pragma once
#include "model/ProjectState.h"

// The orientation sign of every face of a solid (0-based): '+' when the
// corner at the face's extreme vertex (smallest Y, then largest X, then the
// first) turns positively on the dominant axis of the face's normal, '-'
// otherwise. Faces without vertices keep their sign.
void ComputeFaceSigns(ProjectState& state, int solid);
