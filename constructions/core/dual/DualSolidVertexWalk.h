#pragma once
#include <cstdint>
#include <vector>

#include "model/Records.h"

// The faces around the vertices of the source solid.

// For every vertex (0-based index) the 0-based indices of the faces whose
// vertex list contains it, each face once, in face order. Built in one pass
// over the faces, so the passes of the construction need not rescan them.
std::vector<std::vector<std::int32_t>> FacesOfVertices(const tAlakzat& solid);

// True when faces f and g share an edge at vertex v (1-based): the
// neighbours of v's last occurrence in f and in g (taken cyclically; position
// 0 when v is absent) have a vertex in common.
bool SzomszedLapokE(const tAlakzat& solid, int f, std::int32_t v, int g);

// Walks around vertex v through the faces of `vertexFaces` (the faces that
// contain it, in face order): from the first face on to an unwalked face
// that shares an edge at v, starting a new chain at the first unwalked face
// when the walk is stuck. Returns the chains of face indices in the order
// they were started.
std::vector<std::vector<std::int32_t>> FaceChains(const tAlakzat& solid, std::int32_t v,
                                                  const std::vector<std::int32_t>& vertexFaces);
