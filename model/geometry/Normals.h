#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/ProjectState.h"
#include "model/geometry/Vec3.h"

// Unit normals of faces, triangles and vertices, for shading and exports.

// The unit normal of vertex v (0-based): the direction of the sum of the
// normals of every face position holding the vertex; a face with triangles
// gives the normals of its triangles that have the vertex as a corner, any
// other face its own normal. A vertex in no face, or whose normals cancel,
// gets the zero vector.
Vec3 CsucsNormalis(const ProjectState& state, int solid, int vertex);
// The same from the listed faces alone (0-based, ascending), which must
// include every face holding the vertex: what an edit that knows them
// works out without a pass over the solid.
Vec3 CsucsNormalis(const ProjectState& state, int solid, int vertex, const std::vector<int>& faces);

// Recomputes, in this order, every face normal (its first three vertices),
// every triangle normal and every vertex normal of a solid, all of unit
// length; collinear corners give the zero vector. Vertex normals come from
// one pass over the faces with the same sums, in the same order, as
// `CsucsNormalis` would form them vertex by vertex.
void NormalisokSzamitasa(ProjectState& state, int solid);

// Stores the unit normal of each listed vertex (1-based numbers; repeats and
// numbers that name no vertex are ignored) from one pass over the faces:
// exactly what `CsucsNormalis` gives it, at the cost of one scan for a whole
// batch of touched vertices.
void VertexNormalsOf(ProjectState& state, int solid, const std::vector<std::int32_t>& numbers);

struct NormalSum;

// What VertexNormalsOf does, for a caller that passes over the faces anyway
// (a deletion moving the faces it keeps): handed every face of the solid in
// order, Store gives each listed vertex its unit normal.
class VertexNormalBatch {
 public:
  // 1-based vertex numbers of a solid of `vertexCount` vertices; repeats
  // and numbers that name no vertex are ignored.
  VertexNormalBatch(std::size_t vertexCount, const std::vector<std::int32_t>& numbers);
  ~VertexNormalBatch();
  VertexNormalBatch(const VertexNormalBatch&) = delete;
  VertexNormalBatch& operator=(const VertexNormalBatch&) = delete;

  void Gather(const tLap& face);
  void Store(std::vector<tCsucs>& vertices) const;

 private:
  std::int32_t vertexCount_;
  std::vector<std::int32_t> slotOf_;        // by vertex number: the place of its sum, -1 if not listed
  std::vector<std::int32_t> vertexOfSlot_;  // by place: the vertex number
  std::vector<NormalSum> sums_;
  std::vector<std::pair<std::int32_t, std::size_t>> cornerOf_;  // (vertex, triangle) of a large face, sorted
};
