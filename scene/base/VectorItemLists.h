#pragma once
#include "scene/base/BaseVectorList.h"

// Lists of affine vectors (12-byte items).
class TAffineVectorList final : public TTypedList<TBaseVectorList, TAffineVector> {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  void Lerp(const TBaseVectorList& list1, const TBaseVectorList& list2, float t) override;
};

// Lists of homogeneous vectors (16-byte items).
class TVectorList final : public TTypedList<TBaseVectorList, TVector> {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  using TTypedList::Add;
  // Appended as a point (w = 1).
  std::int32_t Add(const TAffineVector& point);
  void Lerp(const TBaseVectorList& list1, const TBaseVectorList& list2, float t) override;
};
