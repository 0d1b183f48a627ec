#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The keys of the edge and face tables that turn elements round without
// opening an edit. Each needs a current solid, the table's current row on
// an element and no edit pending, else does nothing (false); the cells it changes show
// vertex numbers; it ends in one `Modositas` and a repaint.

// Space on the edge table: every selected edge's ends change places.
bool ReverseSelectedEdges(ProjectState& state, Host& host);

// Space on the face table: every selected face runs the other way round
// (vertex list reversed, triangle corners 1 and 2 exchanged, sign flipped,
// "Q" cell rewritten), its normal is the cross product of its first three
// vertices, unnormalised, and its vertices' normals are recomputed.
bool ReverseSelectedFaces(ProjectState& state, Host& host);

// Left and Right on the face table: the current face's vertex list rotates
// one place towards the front (the first entry becomes the last) or the
// back. The polygon stays the same, so triangles, sign and normal do too.
enum class RotateDirection { Front, Back };
bool RotateCurrentFace(ProjectState& state, Host& host, RotateDirection direction);
