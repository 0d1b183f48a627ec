/*
 * Sets unit normals of faces, triangles and vertices. A vertex's normal sums, over each face
 * position holding it, the face's stored normal when the face has no triangles, else the stored
 * normals of its triangles that have it as a corner. NormalSum divides that sum by the summed
 * lengths and normalizes it. CsucsNormalis forms one vertex at a time, while VertexNormalBatch
 * collects the same sums for many vertices: Gather is called for each face in order, then Store.
 */
#include "model/geometry/Normals.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "model/geometry/Predicates.h"

namespace {

Vec3 OfFace(const tLap& f) { return {f.NX, f.NY, f.NZ}; }
Vec3 OfTriangle(const tHaromszog& t) { return {t.NX, t.NY, t.NZ}; }

bool HasCorner(const tHaromszog& t, std::int32_t v) { return t.Csucs1 == v || t.Csucs2 == v || t.Csucs3 == v; }

}  // namespace

// The running sum S of gathered normals and W of their lengths.
struct NormalSum {
  // The sums are kept in double; W adds each normal's length, which is never negative.
  double X = 0, Y = 0, Z = 0, W = 0;

  void Add(const Vec3& n) { Add(n, Length(n)); }
  // `length` is Length(n), worked out once for a normal added many times.
  void Add(const Vec3& n, float length) {
    X += n.X, Y += n.Y, Z += n.Z;
    W += length;
  }

  // S / W, then divided by its own length.
  Vec3 Result() const {
    const Vec3 s{static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    const float w = static_cast<float>(W);
    // W is zero only when nothing was added or every normal added had zero length, and then the
    // result is the zero vector.
    if (w == 0) return {};
    // Dividing by the positive W only scales S, so the direction is the direction of the sum.
    return Normalized({static_cast<float>(s.X / static_cast<double>(w)), static_cast<float>(s.Y / static_cast<double>(w)),
                       static_cast<float>(s.Z / static_cast<double>(w))});
  }
};

namespace {

// Adds, for one position of a face holding vertex v, what that position
// contributes to v's normal.
void GatherPosition(const tLap& face, std::int32_t v, NormalSum& sum) {
  if (face.Haromszogek.empty()) {
    sum.Add(OfFace(face));
    return;
  }
  for (const tHaromszog& t : face.Haromszogek)
    if (HasCorner(t, v)) sum.Add(OfTriangle(t));
}

// Every position of the face holding vertex `number`.
void GatherFace(const tLap& face, std::int32_t number, NormalSum& sum) {
  // A vertex listed at two positions of the face contributes twice.
  for (std::int32_t v : face.Csucsok)
    if (v == number) GatherPosition(face, number, sum);
}

}  // namespace

Vec3 CsucsNormalis(const ProjectState& state, int solid, int vertex) {
  const tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  NormalSum sum;
  // Face lists hold 1-based numbers, so the 0-based vertex gets + 1.
  for (const tLap& face : a.Lapok) GatherFace(face, vertex + 1, sum);
  return sum.Result();
}

Vec3 CsucsNormalis(const ProjectState& state, int solid, int vertex, const std::vector<int>& faces) {
  const tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  NormalSum sum;
  for (int f : faces) GatherFace(a.Lapok.at(static_cast<std::size_t>(f)), vertex + 1, sum);
  return sum.Result();
}

namespace {

// A face of this many triangles or fewer is searched for each corner's
// triangles directly, which is quicker than sorting its corners; a face of
// a thousand corners is not searched a million times.
constexpr std::size_t kTrianglesSearchedDirectly = 8;

}  // namespace

VertexNormalBatch::VertexNormalBatch(std::size_t vertexCount, const std::vector<std::int32_t>& numbers)
    : vertexCount_(static_cast<std::int32_t>(vertexCount)), slotOf_(vertexCount + 1, -1) {
  vertexOfSlot_.reserve(std::min(numbers.size(), vertexCount));
  // Slots follow first appearance: numbers {3, 1, 3} give vertex 3 slot 0 and vertex 1 slot 1, and
  // the repeat is skipped.
  for (std::int32_t v : numbers)
    if (v >= 1 && v <= vertexCount_ && slotOf_[static_cast<std::size_t>(v)] < 0) {
      slotOf_[static_cast<std::size_t>(v)] = static_cast<std::int32_t>(vertexOfSlot_.size());
      vertexOfSlot_.push_back(v);
    }
  sums_.resize(vertexOfSlot_.size());
}

VertexNormalBatch::~VertexNormalBatch() = default;

void VertexNormalBatch::Gather(const tLap& face) {
  if (sums_.empty()) return;
  const auto slot = [this](std::int32_t v) {
    return v >= 1 && v <= vertexCount_ ? slotOf_[static_cast<std::size_t>(v)] : -1;
  };
  if (face.Haromszogek.empty()) {
    // Each position of a vertex asked for adds the face's own normal.
    std::optional<float> length;
    for (std::int32_t v : face.Csucsok) {
      const std::int32_t s = slot(v);
      if (s < 0) continue;
      if (!length) length = Length(OfFace(face));
      sums_[static_cast<std::size_t>(s)].Add(OfFace(face), *length);
    }
    return;
  }
  // A face holding no listed vertex is passed over before any triangle is read.
  if (std::none_of(face.Csucsok.begin(), face.Csucsok.end(), [&](std::int32_t v) { return slot(v) >= 0; })) return;
  if (face.Haromszogek.size() <= kTrianglesSearchedDirectly) {
    for (std::int32_t v : face.Csucsok)
      if (const std::int32_t s = slot(v); s >= 0) GatherPosition(face, v, sums_[static_cast<std::size_t>(s)]);
    return;
  }
  // cornerOf_ is a member, so its storage is reused from one large face to the next.
  cornerOf_.clear();
  for (std::size_t t = 0; t < face.Haromszogek.size(); ++t) {
    const tHaromszog& tri = face.Haromszogek[t];
    cornerOf_.emplace_back(tri.Csucs1, t);
    // A triangle with a repeated corner is entered once per distinct vertex, just as HasCorner
    // adds it once.
    if (tri.Csucs2 != tri.Csucs1) cornerOf_.emplace_back(tri.Csucs2, t);
    if (tri.Csucs3 != tri.Csucs1 && tri.Csucs3 != tri.Csucs2) cornerOf_.emplace_back(tri.Csucs3, t);
  }
  // Sorting by vertex, then by triangle index, yields each vertex's triangles in ascending order,
  // the order in which GatherPosition adds them, so both paths give equal sums.
  std::sort(cornerOf_.begin(), cornerOf_.end());
  for (std::int32_t v : face.Csucsok) {
    const std::int32_t s = slot(v);
    if (s < 0) continue;
    for (auto it = std::lower_bound(cornerOf_.begin(), cornerOf_.end(), std::make_pair(v, std::size_t{0}));
         it != cornerOf_.end() && it->first == v; ++it)
      sums_[static_cast<std::size_t>(s)].Add(OfTriangle(face.Haromszogek[it->second]));
  }
}

void VertexNormalBatch::Store(std::vector<tCsucs>& vertices) const {
  for (std::size_t s = 0; s < sums_.size(); ++s) {
    const Vec3 n = sums_[s].Result();
    // Slots hold 1-based numbers, hence the - 1 into the 0-based vertex list.
    tCsucs& vertex = vertices[static_cast<std::size_t>(vertexOfSlot_[s] - 1)];
    vertex.NX = n.X, vertex.NY = n.Y, vertex.NZ = n.Z;
  }
}

void NormalisokSzamitasa(ProjectState& state, int solid) {
  tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  for (std::size_t f = 0; f < a.Lapok.size(); ++f) {
    // Face normals come first because the vertex normals of faces without triangles read them.
    const Vec3 n = Normalized(FaceNormal(state, solid, static_cast<int>(f)));
    a.Lapok[f].NX = n.X, a.Lapok[f].NY = n.Y, a.Lapok[f].NZ = n.Z;
  }
  for (std::size_t f = 0; f < a.Lapok.size(); ++f) {
    auto& triangles = a.Lapok[f].Haromszogek;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
      const Vec3 n = Normalized(FaceTriangleNormal(state, solid, static_cast<int>(f), static_cast<int>(t)));
      triangles[t].NX = n.X, triangles[t].NY = n.Y, triangles[t].NZ = n.Z;
    }
  }
  // Every vertex, numbered from 1 to the count.
  std::vector<std::int32_t> every(a.Csucsok.size());
  std::iota(every.begin(), every.end(), 1);
  VertexNormalBatch normals(a.Csucsok.size(), every);
  for (const tLap& face : a.Lapok) normals.Gather(face);
  normals.Store(a.Csucsok);
}

void VertexNormalsOf(ProjectState& state, int solid, const std::vector<std::int32_t>& numbers) {
  tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  // Face and triangle normals are read as stored, so they must already be current.
  VertexNormalBatch normals(a.Csucsok.size(), numbers);
  for (const tLap& face : a.Lapok) normals.Gather(face);
  normals.Store(a.Csucsok);
}
