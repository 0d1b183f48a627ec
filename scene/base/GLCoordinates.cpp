/*
 * Implements the coordinate objects declared alongside. Each holds a four-component vector whose
 * kind (point, direction or free) decides what W a write may set. Each mutating method writes the
 * vector and then calls PropagateChange. That call reports to a coordinates-owning component
 * through CoordinatesModified, or else takes the generic update-able path. A process-wide flag
 * decides whether new objects keep a copy of their initial vector, which StoresCoordinates
 * compares against to skip storing an unchanged value.
 */
#include "scene/base/GLCoordinates.h"

#include <atomic>
#include <bit>

#include "scene/base/MatrixMath.h"
#include "scene/base/VectorArithmetic.h"

// WriteCoordinates and ReadCoordinates copy the singles straight between memory and the stream,
// and the stored format is little-endian, so a build on any other byte order fails to compile.
static_assert(std::endian::native == std::endian::little, "coordinates are stored in memory order");

namespace {

// Atomic, so the flag can be set and read from different threads without a lock; only objects
// constructed after a change see it.
std::atomic<bool> keepInitialCoordinates{false};

}  // namespace

bool KeepInitialCoordinates() { return keepInitialCoordinates; }
void SetKeepInitialCoordinates(bool keep) { keepInitialCoordinates = keep; }

const TClass& TGLCoordinates::Class() {
  static const TClass c("TGLCoordinates", &TGLUpdateAbleObject::Class());
  return c;
}

const TClass& TGLCoordinates4::Class() {
  static const TClass c("TGLCoordinates4", &TGLCoordinates::Class());
  return c;
}

TGLCoordinates::TGLCoordinates(TPersistent* owner, const TVector& initial, TGLCoordinatesKind kind)
    : TGLUpdateAbleObject(owner), coords_(initial), kind_(kind) {
  // The flag is read once here, so an object made while it was off never keeps a copy and always
  // stores its coordinates.
  if (KeepInitialCoordinates()) initial_ = std::make_unique<TVector>(initial);
}

void TGLCoordinates::AddMultipleOf(float factor, const TVector& v) {
  VectorGeometry::AddScaled(coords_, v, factor);
  PropagateChange(this);
}

void TGLCoordinates::RotateAbout(const TAffineVector& axis, float angle) {
  coords_ = VectorGeometry::RotateAroundAxis(coords_, axis, angle);
  PropagateChange(this);
}

void TGLCoordinates::NormalizeInPlace() {
  VectorGeometry::NormalizeVectorInPlace(coords_);
  PropagateChange(this);
}

float TGLCoordinates::VectorLength() const { return VectorGeometry::VectorLength(coords_); }

bool TGLCoordinates::SameAs(const TVector& v) const { return VectorGeometry::SameVector(coords_, v); }

void TGLCoordinates::AssignXYZ(float x, float y, float z) { AssignXYZ(x, y, z, 0); }

void TGLCoordinates::AssignXYZ(float x, float y, float z, float w) {
  Assert(kind_ != ckPoint, "Coordinates of a point take AssignPointXYZ");
  coords_ = {x, y, z, w};
  PropagateChange(this);
}

void TGLCoordinates::AssignPointXYZ(float x, float y, float z) {
  Assert(kind_ != ckDirection, "Coordinates of a direction take AssignXYZ");
  coords_ = {x, y, z, 1};
  PropagateChange(this);
}

void TGLCoordinates::AssignVector(const TVector& v) {
  coords_ = v;
  // The kind fixes W whatever the source holds: AssignVector({1, 2, 3, 0}) on a point gives (1, 2,
  // 3, 1), while a free kind keeps the given W.
  if (kind_ == ckPoint) coords_[3] = 1;
  if (kind_ == ckDirection) coords_[3] = 0;
  PropagateChange(this);
}

void TGLCoordinates::SetComponent(int index, float value) {
  Assert(index >= 0 && index <= 3, "Coordinate index out of range");
  coords_[static_cast<std::size_t>(index)] = value;
  PropagateChange(this);
}

void TGLCoordinates::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TGLCoordinates*>(source)) {
    coords_ = other->coords_;
    return;
  }
  TGLUpdateAbleObject::Assign(source);
}

// Once an owner that is a coordinates component is found, it is the only receiver: the base path
// and OnChangePropagated are skipped.
void TGLCoordinates::PropagateChange(TObject* sender) {
  if (auto* component = dynamic_cast<TGLCoordinatesUpdateAbleComponent*>(Owner())) {
    if (UpdateLockCount() == 0) component->CoordinatesModified(this);
    return;
  }
  TGLUpdateAbleObject::PropagateChange(sender);
}

// Without a kept copy the value is always stored; with one, it is stored only once it differs
// bitwise from that copy.
bool TGLCoordinates::StoresCoordinates() const { return !initial_ || !VectorGeometry::SameVector(*initial_, coords_); }

void TGLCoordinates::WriteCoordinates(TStream& stream) const { stream.WriteBuffer(coords_.data(), sizeof coords_); }

void TGLCoordinates::ReadCoordinates(TStream& stream) {
  TVector read;
  stream.ReadBuffer(read.data(), sizeof read);
  coords_ = read;
}
