#include "main/drawing/VertexBatch.h"

#include <cstddef>

// Room for a chunk and the element that ends it, and for its triangles.
VertexBatch::VertexBatch(TGLCalls& gl) : gl_(gl), corners_(2 * kChunkCorners), indexes_(6 * kChunkCorners) {}

void VertexBatch::Restart(GLenum mode, bool normals) {
  Flush();
  mode_ = mode;
  normals_ = normals;
}

void VertexBatch::Flush() {
  if (count_ == 0) return;
  const GLsizei stride = sizeof(Corner);
  const Corner& first = corners_.front();
  gl_.EnableClientState(GL_VERTEX_ARRAY);
  gl_.EnableClientState(GL_COLOR_ARRAY);
  gl_.VertexPointer(3, GL_FLOAT, stride, first.Position.data());
  gl_.ColorPointer(3, GL_FLOAT, stride, first.Color.data());
  if (normals_) {
    gl_.EnableClientState(GL_NORMAL_ARRAY);
    gl_.NormalPointer(GL_FLOAT, stride, first.Normal.data());
  }
  if (mode_ != GL_TRIANGLES)
    gl_.DrawArrays(mode_, 0, static_cast<GLsizei>(count_));
  else if (indexCount_ != 0)
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, indexes_.data());
  if (normals_) gl_.DisableClientState(GL_NORMAL_ARRAY);
  gl_.DisableClientState(GL_COLOR_ARRAY);
  gl_.DisableClientState(GL_VERTEX_ARRAY);
  count_ = 0;
  indexCount_ = 0;
}
