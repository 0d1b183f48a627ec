#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// A solid of revolution: half of a regular N-gon of radius R, standing in the
// XY plane with a vertex on top of the Y axis, turned about the Y axis in M
// equal segments. Every vertex number follows from a fixed formula:
// index 0 the top pole (0, R, 0); indices 1 .. H (H = N div 2) the profile;
// index (j - 1)(M - 1) + H + s the copy s of profile vertex j, for
// j = 1 .. H + (N mod 2) - 1 and s = 1 .. M - 1.

// What the dialog reads from its controls.
struct RevolutionOptions {
  TColor VertexColor = 0, EdgeColor = 0, FaceColor = 0;  // cb_CsucsSzin, cb_ElSzin, cb_LapSzin
  float VertexSize = 0, EdgeWidth = 0;                   // se_CsucsMeret, se_ElVastagsag
  bool AddEdges = true, AddFaces = true;                 // cb_ElFelvesz, cb_LapFelvesz
};

// Appends the vertices, the edges and the faces (as chosen) to the solid,
// which has no vertices, and sets its display settings. Face signs and
// normals are left to the caller. N must lie in 3 .. 150, M in 2 .. 150,
// and |R| must not exceed 1e18.
void BuildSolidOfRevolution(tAlakzat& solid, int n, int m, double radius, const RevolutionOptions& options);

// Builds the solid of revolution into the current solid when it has no
// vertices (renamed "Rotational Solid"), else into a new solid of that name,
// then refreshes the main window and marks the project modified. A radius
// that is not greater than 0 would put every vertex on the axis, and one
// above 1e18 would overflow the normals: either is refused with a message and
// nothing is built. Counts outside the ranges change nothing either.
void ForgastestGeneralas(ProjectState& state, Host& host, int n, int m, double radius,
                         const RevolutionOptions& options);
