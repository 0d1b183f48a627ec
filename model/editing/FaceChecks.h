#pragma once
#include "model/ProjectState.h"
#include "model/geometry/VertexReading.h"

// The validity checks of a face boundary. The subject is always the list
// `UjLapCsucsok` (face -1 to the predicates) in solid `solid`; while a vertex
// or constant edit is pending the predicates read the edited positions
// through the command's reader, so the checks judge the shape the edit would
// leave. The checks give only whether they hit; the coplanar-overlap check,
// the costly one, stops at its first hit.

// The face left out of a check, or none.
inline constexpr int NoSkippedFace = -1;

// The subject is already a face of the solid: some face with as many
// vertices lists the same numbers from some start, forwards or backwards.
bool IsIdenticalFace(const ProjectState& state, int solid, int skipFace);

// An edge of the subject crosses an edge of a face lying in the subject's
// plane (judged by that face's first three vertices).
bool OverlapsCoplanarFace(const ProjectState& state, const EditedVertexReader& reader, int solid, int skipFace);

// Two edges of the subject that share no vertex cross; a vertex lying
// exactly on a non-adjacent edge counts, one only within the tolerance of
// its line does not. A triangle never crosses itself.
bool CrossesItself(const ProjectState& state, const EditedVertexReader& reader, int solid);

// Three consecutive vertices of the subject (wrapping round) lie exactly on
// one line.
bool HasCollinearVertices(const ProjectState& state, const EditedVertexReader& reader, int solid);

// A vertex of stored face `face`, from position `firstPosition` on, leaves
// the plane of the face's first three vertices. Faces of three vertices are
// never tested.
bool BreaksPlane(const ProjectState& state, const EditedVertexReader& reader, int solid, int face, int firstPosition);
