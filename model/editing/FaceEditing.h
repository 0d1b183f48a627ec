#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The face editor: the boundary ticked in `UjLapCsucsok` becomes a new face
// of the current solid, or the new boundary of face `SzerkLap`. Both check
// the boundary first. An identical face is reported on its own ("This is an
// existing face!") and the edit stays pending; any other refusal shows the
// combined message and ends in the silent abort. Either way nothing of the
// project changes. An accepted boundary is written with its convexity, sign,
// triangles and normals (not scaled to unit length), its table row is
// rewritten and the editor closes. Fewer than three vertices do nothing.
void UjLapFelvetele(ProjectState& state, Host& host);
void LapModositasa(ProjectState& state, Host& host);
