#pragma once
#include <functional>
#include <memory>

#include "scene/base/GLCoordinates.h"

// An offset and a scale of texture coordinates, (0, 0, 0, 0) and
// (1, 1, 1, 0) at first, and the texture matrix they make: the identity
// for those values, the scale-and-translate matrix otherwise. A change of
// either recomputes the matrix, then `changed` runs.
class TGLTextureTransform {
 public:
  // `owner` owns the two coordinates.
  TGLTextureTransform(TPersistent* owner, std::function<void()> changed);

  TGLCoordinates& Offset() { return *offset_; }
  const TGLCoordinates& Offset() const { return *offset_; }
  TGLCoordinates& Scale() { return *scale_; }
  const TGLCoordinates& Scale() const { return *scale_; }
  bool IsIdentity() const { return isIdentity_; }
  const TMatrix& Matrix() const { return matrix_; }

  // The other's offset and scale, then one recomputation.
  void Assign(const TGLTextureTransform& other);

 private:
  void Recalculate();

  std::unique_ptr<TGLCoordinates> offset_, scale_;
  std::function<void()> changed_;
  TMatrix matrix_;
  bool isIdentity_ = true;
};
