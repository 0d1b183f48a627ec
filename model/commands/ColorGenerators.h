#pragma once
#include <cstdint>
#include <functional>

#include "model/Host.h"
#include "model/ProjectState.h"

// The colour generators of the Tools menu. Each works on the solids in
// scope (SolidsInScope), writes the new colours of the current solid into
// its table's colour cells inside one update bracket per table, marks the
// project modified and repaints the view. Colours are 0x00BBGGRR.

// One uniform draw over 0..255.
using RandomByte = std::function<std::uint8_t()>;

// A uniform generator seeded from the clock, for the window to hand in.
RandomByte ClockSeededRandomByte();

// "Generate Vertex Colors According to Coordinate Values": red, green and
// blue follow X, Y and Z from the solid's smallest (0) to its largest (255)
// value, rounded halves to even, low 8 bits kept. A coordinate all vertices
// share gives 0; a solid without vertices is left alone.
void VertexColorsFromCoordinates(ProjectState& state, Host& host);

// "Generate Edge and Face Colors According to Vertex Colors": each face
// takes the average of its vertices' colours, then each edge the average of
// its two ends', channel by channel, rounded halves to even (1.5 and 2.5
// both give 2). A face without vertices keeps its colour.
void EdgeAndFaceColorsFromVertices(ProjectState& state, Host& host);

// "Generate Random Vertex Colors" / "Generate Random Face Colors": three
// draws per element, red, green, blue.
void RandomVertexColors(ProjectState& state, Host& host, const RandomByte& random);
void RandomFaceColors(ProjectState& state, Host& host, const RandomByte& random);
