#pragma once
#include <array>

#include "model/Host.h"
#include "model/ProjectState.h"

// A vertex on the line of two points A and B at a ratio r: P = A + r (B - A).
// Any ratio but exactly 0 and 1 is valid; outside (0, 1) the vertex lies
// beyond A or B.

// One end of the line: a vertex of the current solid by its 1-based number,
// or the typed coordinates when the number is 0.
struct LineEnd {
  int VertexNumber = 0;
  std::array<float, 3> Coordinates{};
};

// Per coordinate (B - A) rounded to single precision, times r, plus A.
std::array<float, 3> VertexOnLineCoordinates(const std::array<float, 3>& a, const std::array<float, 3>& b,
                                           float ratio);

// Appends the vertex at the ratio to the current solid and refreshes the
// vertex table. A numbered end is read from the current solid's vertex
// exactly. Refused with a message (and a silent abort) when the ratio is
// exactly 0 or 1, when there is no current solid or a numbered end is
// beyond its vertices (the solid may have changed while the dialog was open),
// and when the vertex would lie beyond the coordinate bound.
void InsertVertexOnLine(ProjectState& state, Host& host, const LineEnd& a, const LineEnd& b, float ratio, TColor color);
