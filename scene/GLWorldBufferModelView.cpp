/*
 * Keeps a copy of each model-view matrix that a push replaces, alongside OpenGL's own stack. This
 * lets the buffer's ModelViewMatrix follow pushes and pops, and lets an unbalanced frame be
 * unwound.
 */
#include "platform/core/Assertion.h"
#include "scene/GLWorldBufferGuards.h"

namespace {

constexpr const char* kUnbalancedModelView = "Unbalance Push/PopModelViewMatrix.";

}  // namespace

void TGLWorldBuffer::PushModelViewMatrix(const TMatrix& matrix) {
  TGLCalls& gl = GL();
  gl.PushMatrix();
  gl.LoadMatrixf(matrix[0].data());
  modelViewStack_.push_back(modelViewMatrix_);
  modelViewMatrix_ = matrix;
}

void TGLWorldBuffer::PopModelViewMatrix() {
  // The check runs before OpenGL pops, so a pop without a push leaves both stacks untouched.
  Assert(!modelViewStack_.empty(), kUnbalancedModelView);
  GL().PopMatrix();
  modelViewMatrix_ = modelViewStack_.back();
  modelViewStack_.pop_back();
}

void TGLWorldBuffer::UnwindModelViewStack() {
  if (modelViewStack_.empty()) return;
  TGLCalls& gl = GL();
  gl.MatrixMode(GL_MODELVIEW);
  for (std::size_t i = 0; i < modelViewStack_.size(); ++i) gl.PopMatrix();
  // Example: three pushes leave [A, B, C]; three pops run, and A, the matrix from before the first
  // push, is current again.
  modelViewMatrix_ = modelViewStack_.front();
  modelViewStack_.clear();
}

void TGLWorldBuffer::TModelViewStackGuard::CheckBalanced() const {
  Assert(buffer_.modelViewStack_.empty(), kUnbalancedModelView);
}
