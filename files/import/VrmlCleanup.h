#pragma once

struct ProjectState;

// The clean-up after a VRML import, over every solid of the project.

// A face whose last vertex number equals its first loses the last one
// (closed VRML polygons).
void DropRepeatedClosingVertices(ProjectState& state);

// Each face with fewer than three vertices is removed; a removed face of two
// vertices becomes an edge between them in the face's colour on layer 0,
// unless the solid already has an edge joining them in either order.
void RemoveDegenerateFaces(ProjectState& state);
