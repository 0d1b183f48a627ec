#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// Derives, for every face of the solids first..last (0-based, inclusive;
// nothing when last < first), the flags the renderer, the exports and the
// face table rely on: `NemSik` (a vertex from the fourth on leaves the plane
// of the first three; tested only with `planeTest`, which an import takes
// from its dialog's "Check for Plane-Breaking" box), `Onmetszo` (two edges that share no vertex cross),
// `Konvex` (every corner turns like the extreme corner), `Elojel` (the turn
// of the extreme corner) and the ear-clipping triangles of a concave face.
// A face with an exactly collinear corner keeps its `Onmetszo` and its
// triangles; when it has none, it is clipped around those corners unless it
// crosses itself. A face with fewer than three vertices is left as it is.
// Normals are the caller's job. The window is read once, before the first
// face (vertices read as a pending edit leaves them).
void LapokElemzese(ProjectState& state, const Host& host, int first, int last, bool planeTest = true);
