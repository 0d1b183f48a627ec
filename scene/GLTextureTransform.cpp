/*
 * Keeps a texture transform's matrix in step with its offset and scale: each coordinate's change
 * handler recomputes the matrix and then calls the owner's callback.
 */
#include "scene/GLTextureTransform.h"

#include "scene/base/MatrixMath.h"

namespace {

constexpr TVector kNoOffset = {0, 0, 0, 0};
constexpr TVector kUnitScale = {1, 1, 1, 0};

}  // namespace

TGLTextureTransform::TGLTextureTransform(TPersistent* owner, std::function<void()> changed)
    : offset_(std::make_unique<TGLCoordinates>(owner, kNoOffset, ckFree)),
      scale_(std::make_unique<TGLCoordinates>(owner, kUnitScale, ckFree)),
      changed_(std::move(changed)),
      matrix_(VectorGeometry::IdentityHmgMatrix) {
  const auto recalculate = [this](TObject*) { Recalculate(); };
  offset_->OnChangePropagated = recalculate;
  scale_->OnChangePropagated = recalculate;
}

void TGLTextureTransform::Assign(const TGLTextureTransform& other) {
  // SetVectorNoNotify avoids two recomputations and two callbacks, so Recalculate below runs once
  // for both values.
  offset_->SetVectorNoNotify(other.offset_->AsVector());
  scale_->SetVectorNoNotify(other.scale_->AsVector());
  Recalculate();
}

void TGLTextureTransform::Recalculate() {
  // Only the exact starting values count as identity; any other pair builds the
  // scale-and-translate matrix from their x, y and z.
  isIdentity_ = offset_->SameAs(kNoOffset) && scale_->SameAs(kUnitScale);
  matrix_ = isIdentity_ ? VectorGeometry::IdentityHmgMatrix
                        : VectorGeometry::ScaleTranslateMatrix(scale_->GetXYZ(), offset_->GetXYZ());
  if (changed_) changed_();
}
