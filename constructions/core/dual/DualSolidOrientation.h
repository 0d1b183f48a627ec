#pragma once
#include <cstdint>
#include <vector>

#include "model/Records.h"

// The dual construction's own orientation tests. A list is either a face's
// vertex list or the work polygon of the ear clipping; positions are taken
// cyclically. The reference normal is that of the list's first three
// vertices; it only chooses the axis on which the turn is read.

// Orientation of the vertices at positions i0, i1, i2 of the list:
// 2 when the cross product of the two differences (each scaled by 1000) is
// exactly zero, 0 when its component on the axis lies within m / 50 of zero
// (m the smallest non-zero component of the scaled differences, at least
// 0.1), else 1 for a non-negative and -1 for a negative component.
int DualisIranyitas(const tAlakzat& solid, const std::vector<std::int32_t>& list, int i0, int i1, int i2);

// The ear test: true when another vertex of the work polygon lies in the
// triangle at positions i0, i1, i2 (inside, or on one side within the
// tolerance and inside the other two).
bool PontHaromszogbenE(const tAlakzat& solid, const std::vector<std::int32_t>& workPolygon, int i0, int i1,
                       int i2);
