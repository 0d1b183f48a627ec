#pragma once
#include "model/ProjectState.h"

// The geometry of one transformation step (`tTranszformacio`), applied to
// the vertices of the working copy of a solid.
//
//   Tipus 1 reflect:   1 XY plane, 2 YZ plane, 3 XZ plane, 4 plane of face
//                      `Elem`, 5 plane through Pont1, Pont2, Pont3
//   Tipus 2 translate: 1..3 along X, Y, Z by Mertek, 4 by the vector of edge
//                      `Elem`, 5 by Pont2 - Pont1
//   Tipus 3 rotate:    1..3 about X, Y, Z by Mertek degrees, 4 about edge
//                      `Elem`, 5 about the line from Pont1 to Pont2
//   Tipus 4 scale:     by Mertek the coordinates XYZ, XY, YZ, XZ, X, Y, Z
//                      about the origin (11..17) or about Pont1 (21..27)

// Applies `step` to `work`, the working copy of solid `solid` of the
// project. A face reflection takes the plane's normal from the face's first
// three vertices as the project stores them (before the execution) and its
// position from the face's first vertex in the working copy, as moved by the
// earlier steps. Returns false, leaving the vertices as they were, for a
// kind or code outside the table, an element number outside the working
// copy, and a reflection whose plane has no normal (collinear points).
bool ApplyTransformStep(const ProjectState& state, int solid, tAlakzat& work, const tTranszformacio& step);
