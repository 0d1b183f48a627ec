#pragma once
#include <cstdint>

#include "model/Host.h"
#include "model/ProjectState.h"

// Consistent orientation of the faces of the current solid. Marks in
// `LapIranyitas`, one per face: '?' not yet visited, 'n' keep the vertex
// order, 'i' invert it.
inline constexpr char OrientationUnvisited = '?';
inline constexpr char OrientationKeep = 'n';
inline constexpr char OrientationInvert = 'i';

// Results of `KozosElIranya`.
inline constexpr std::uint8_t SharedEdgeSameWay = 1;      // a shared edge runs the same way in both faces
inline constexpr std::uint8_t SharedEdgeOppositeWays = 255;  // it runs opposite ways
inline constexpr std::uint8_t NoSharedEdge = 0;

// The direction of the first shared edge of faces a and b of the current
// solid, scanning a's positions (outer) and b's (inner) in order.
std::uint8_t KozosElIranya(const ProjectState& state, int a, int b);

// Spreads the mark of face f over the faces that share an edge with it, depth
// first, lowest face index first: a face sharing an edge that runs the same
// way gets the opposite mark, one running the opposite way the same mark.
// Returns 1, or 0 at the first face whose mark contradicts its neighbour's.
// Runs on an explicit stack over an edge adjacency of the faces: the marks
// and the stopping point are those of the face-by-face recursion.
std::uint8_t LapIranyitasTerjesztes(ProjectState& state, int f);

// Reverses every face marked 'i' (vertex list, triangle corners, sign),
// writes its vertex list and sign into the face table, then recomputes the
// solid's normals and marks the project modified.
void LapokIranyitasa(ProjectState& state, Host& host);

// Whether an edge of the solid joins the vertices at positions p and q of a
// face, in either direction.
bool ElLetezik(const ProjectState& state, int solid, int face, int p, int q);

// Tools > Checking Orientable Surface on the current solid: reports whether
// its faces can be oriented consistently and, when the user agrees, turns
// the faces that run the wrong way.
void CheckSurfaceOrientability(ProjectState& state, Host& host);
