#pragma once
#include <cstdint>
#include <memory>

#include "scene/base/GLUpdateAble.h"
#include "scene/base/Streams.h"
#include "scene/base/VectorTypes.h"

enum TGLCoordinatesKind : std::uint8_t { ckPoint = 0, ckDirection = 1, ckFree = 2 };

// A position, direction, up vector, scale or rotation of a scene object:
// four singles X, Y, Z, W of a kind fixed at construction. Every write
// notifies the owner unless said otherwise.
class TGLCoordinates : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // The initial value is set without notification.
  TGLCoordinates(TPersistent* owner, const TVector& initial, TGLCoordinatesKind kind);

  TGLCoordinatesKind Kind() const { return kind_; }
  const TVector& AsVector() const { return coords_; }
  TAffineVector GetXYZ() const { return {coords_[0], coords_[1], coords_[2]}; }
  // The four components, for OpenGL.
  const float* DataAddress() const { return coords_.data(); }
  float X() const { return coords_[0]; }
  float Y() const { return coords_[1]; }
  float Z() const { return coords_[2]; }
  float W() const { return coords_[3]; }

  // No notification.
  void SetVectorNoNotify(const TVector& v) { coords_ = v; }
  // coordinates := coordinates + v·factor on all four components.
  void AddMultipleOf(float factor, const TVector& v);
  // Rotated about the axis by the angle in radians; W unchanged.
  void RotateAbout(const TAffineVector& axis, float angle);
  // X, Y, Z normalised (a zero vector stays zero), W := 0.
  void NormalizeInPlace();
  float VectorLength() const;
  // Bitwise equality of the four components.
  bool SameAs(const TVector& v) const;
  // Not for points (assertion); W := 0 or the given w.
  void AssignXYZ(float x, float y, float z);
  void AssignXYZ(float x, float y, float z, float w);
  // Not for directions (assertion); W := 1.
  void AssignPointXYZ(float x, float y, float z);
  // The four components, then W forced to 1 for points and to 0 for
  // directions.
  void AssignVector(const TVector& v);
  // Component 0..3 (X, Y, Z, W); another index fails an assertion.
  void SetComponent(int index, float value);

  // From other coordinates: the four components, without notification.
  void Assign(const TPersistent* source) override;
  // To a coordinates component owner: its CoordinatesModified instead, once
  // no update is pending (so nested updates report once, at the outermost
  // EndUpdate).
  void PropagateChange(TObject* sender) override;

  // The stored "Coordinates" property: 16 bytes, X, Y, Z, W as
  // little-endian singles. Not stored while it still equals the kept
  // initial value.
  bool StoresCoordinates() const;
  void WriteCoordinates(TStream& stream) const;
  void ReadCoordinates(TStream& stream);

 private:
  TVector coords_;
  TGLCoordinatesKind kind_;
  std::unique_ptr<TVector> initial_;
};

class TGLCoordinates4 : public TGLCoordinates {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  using TGLCoordinates::TGLCoordinates;
};

// Process-wide, off by default: whether coordinate objects made from now on
// keep a copy of their initial value, so an unchanged value is not stored.
bool KeepInitialCoordinates();
void SetKeepInitialCoordinates(bool keep);
