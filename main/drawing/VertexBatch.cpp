/*
 * Draws what the batch holds and switches OpenGL's client arrays on and off around the draw. Begin
 * and Restart feed Flush, which binds the interleaved corners, draws them in one call under the
 * mode and normals they were gathered with, switches the arrays off and empties the batch.
 * ArraysOn and ArraysOff are static and take any base and stride, so arrays kept outside the batch
 * bind the same way.
 */
#include "main/drawing/VertexBatch.h"

#include <cstddef>
#include <cstdint>

// Room for a chunk and the element that ends it, and for its triangles.
VertexBatch::VertexBatch(TGLCalls& gl) : gl_(gl), corners_(2 * kChunkCorners), indexes_(6 * kChunkCorners) {}

void VertexBatch::Restart(GLenum mode, bool normals) {
  // Pending corners are drawn under the mode and normals they were gathered with, before either
  // changes.
  Flush();
  mode_ = mode;
  normals_ = normals;
}

void VertexBatch::Flush() {
  if (count_ == 0) return;
  ArraysOn(gl_, corners_.data(), sizeof(Corner), normals_);
  // Triangles draw only the corners that Triangle or Polygon indexed.
  if (mode_ != GL_TRIANGLES)
    gl_.DrawArrays(mode_, 0, static_cast<GLsizei>(count_));
  else if (indexCount_ != 0)
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, indexes_.data());
  ArraysOff(gl_, normals_);
  count_ = 0;
  indexCount_ = 0;
}

void VertexBatch::ArraysOn(TGLCalls& gl, const void* base, GLsizei stride, bool normals, bool colors) {
  static_assert(offsetof(Corner, Color) == sizeof(Vec) && offsetof(Corner, Normal) == 2 * sizeof(Vec));
  static_assert(offsetof(LitPosition, Normal) == sizeof(Vec));
  // Counted as a number: an offset into a buffer is no address.
  const auto at = [base](std::size_t offset) {
    return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(base) + offset);
  };
  gl.EnableClientState(GL_VERTEX_ARRAY);
  gl.VertexPointer(3, GL_FLOAT, stride, base);
  if (colors) {
    gl.EnableClientState(GL_COLOR_ARRAY);
    gl.ColorPointer(3, GL_FLOAT, stride, at(offsetof(Corner, Color)));
  }
  if (normals) {
    gl.EnableClientState(GL_NORMAL_ARRAY);
    // Without colours the normal follows the position directly: 12 bytes in, not Corner's 24.
    gl.NormalPointer(GL_FLOAT, stride, at(colors ? offsetof(Corner, Normal) : offsetof(LitPosition, Normal)));
  }
}

void VertexBatch::ArraysOff(TGLCalls& gl, bool normals, bool colors) {
  if (normals) gl.DisableClientState(GL_NORMAL_ARRAY);
  if (colors) gl.DisableClientState(GL_COLOR_ARRAY);
  gl.DisableClientState(GL_VERTEX_ARRAY);
}
