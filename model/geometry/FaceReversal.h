#pragma once
#include <string>

#include "model/Records.h"

// Turning a face the other way round.

// Reverses the face's vertex list, swaps the first two corners of each of
// its triangles and flips its sign ('+' becomes '-', anything else '+').
// Normals are the caller's.
void ReverseFace(tLap& face);

// The face's vertex numbers joined by ";", as the reversal shows them in the
// face table (numbers, also where the vertices have labels).
std::string FaceNumbersText(const tLap& face);
