#include "main/drawing/VertexBatch.h"

#include <cstddef>

namespace {

// Corners per draw call: a call then costs nothing beside its corners,
// while the arrays stay in the cache and Mesa's per-call buffers small.
constexpr std::size_t kChunkCorners = 4096;

}  // namespace

void VertexBatch::Begin(GLenum mode, bool normals) {
  if (mode != mode_ || normals != normals_ || mode == GL_LINE_LOOP || positions_.size() >= kChunkCorners) Flush();
  mode_ = mode;
  normals_ = normals;
}

void VertexBatch::Add(const Vec& position, const Vec& color, const Vec& normal) {
  positions_.push_back(position);
  colors_.push_back(color);
  if (normals_) normalList_.push_back(normal);
}

void VertexBatch::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indexes_.insert(indexes_.end(), {a, b, c});
}

void VertexBatch::Polygon(std::uint32_t first, std::uint32_t count) {
  for (std::uint32_t k = 1; k + 1 < count; ++k) Triangle(first + k, first + k + 1, first);
}

void VertexBatch::Flush() {
  if (positions_.empty()) return;
  gl_.EnableClientState(GL_VERTEX_ARRAY);
  gl_.EnableClientState(GL_COLOR_ARRAY);
  gl_.VertexPointer(3, GL_FLOAT, 0, positions_.data());
  gl_.ColorPointer(3, GL_FLOAT, 0, colors_.data());
  if (normals_) {
    gl_.EnableClientState(GL_NORMAL_ARRAY);
    gl_.NormalPointer(GL_FLOAT, 0, normalList_.data());
  }
  if (mode_ != GL_TRIANGLES)
    gl_.DrawArrays(mode_, 0, static_cast<GLsizei>(positions_.size()));
  else if (!indexes_.empty())
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexes_.size()), GL_UNSIGNED_INT, indexes_.data());
  if (normals_) gl_.DisableClientState(GL_NORMAL_ARRAY);
  gl_.DisableClientState(GL_COLOR_ARRAY);
  gl_.DisableClientState(GL_VERTEX_ARRAY);
  positions_.clear();
  colors_.clear();
  normalList_.clear();
  indexes_.clear();
}
