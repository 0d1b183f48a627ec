/*
 * Finds which faces meet at each vertex of the source solid and groups them into chains of
 * edge-sharing neighbours around a vertex. FacesOfVertices builds every vertex's face list in one
 * pass. FaceChains walks one such list, using SzomszedLapokE to compare the cyclic neighbours of
 * the vertex in two faces.
 */
#include "constructions/core/dual/DualSolidVertexWalk.h"

#include <cstddef>

std::vector<std::vector<std::int32_t>> FacesOfVertices(const tAlakzat& solid) {
  std::vector<std::vector<std::int32_t>> incidentFaces(solid.Csucsok.size());
  for (std::size_t f = 0; f < solid.Lapok.size(); ++f) {
    for (std::int32_t number : solid.Lapok[f].Csucsok) {
      // Vertex numbers are 1-based, and numbers outside 1 .. vertex count are skipped.
      if (number < 1 || static_cast<std::size_t>(number) > incidentFaces.size()) continue;
      auto& list = incidentFaces[static_cast<std::size_t>(number - 1)];
      // Faces are visited in increasing order, so comparing with the last entry drops a vertex
      // that repeats within one face.
      if (list.empty() || list.back() != static_cast<std::int32_t>(f)) list.push_back(static_cast<std::int32_t>(f));
    }
  }
  return incidentFaces;
}

namespace {

struct Neighbours {
  std::int32_t Previous, Next;
};

Neighbours VertexNeighbours(const std::vector<std::int32_t>& face, std::int32_t v) {
  const std::size_t n = face.size();
  std::size_t p = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (face[i] == v) p = i;
  // Adding n before subtracting keeps p − 1 from wrapping the unsigned index when p is 0.
  return {face[(n + p - 1) % n], face[(p + 1) % n]};
}

}  // namespace

bool SzomszedLapokE(const tAlakzat& solid, int f, std::int32_t v, int g) {
  const Neighbours a = VertexNeighbours(solid.Lapok[static_cast<std::size_t>(f)].Csucsok, v);
  const Neighbours b = VertexNeighbours(solid.Lapok[static_cast<std::size_t>(g)].Csucsok, v);
  // The four cross comparisons accept a shared edge whichever direction the two faces run.
  return a.Previous == b.Previous || a.Next == b.Next || a.Previous == b.Next || a.Next == b.Previous;
}

std::vector<std::vector<std::int32_t>> FaceChains(const tAlakzat& solid, std::int32_t v,
                                                  const std::vector<std::int32_t>& vertexFaces) {
  const std::size_t n = vertexFaces.size();
  std::vector<std::vector<std::int32_t>> chains;
  if (n == 0) return chains;
  std::vector<bool> walked(n, false);  // the faces are distinct, so a flag per position
  std::size_t walkedCount = 1;
  std::size_t current = 0;
  walked[0] = true;
  chains.push_back({vertexFaces[0]});
  while (walkedCount < n) {
    // The value n means none found, and the search stops at the first match.
    std::size_t next = n;
    for (std::size_t j = 0; j < n && next == n; ++j)
      if (j != current && !walked[j] && SzomszedLapokE(solid, vertexFaces[current], v, vertexFaces[j])) next = j;
    if (next != n) {
      chains.back().push_back(vertexFaces[next]);
    } else {
      // When the current face has no unwalked neighbour, a new chain starts at the first unwalked
      // face in list order. One exists because walkedCount < n.
      for (std::size_t j = 0; j < n && next == n; ++j)
        if (j != current && !walked[j]) next = j;
      chains.push_back({vertexFaces[next]});
    }
    walked[next] = true;
    ++walkedCount;
    current = next;
  }
  return chains;
}
