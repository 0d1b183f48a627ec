#pragma once
#include "scene/base/BaseList.h"
#include "scene/base/VectorTypes.h"

// A list whose items start with three singles x, y, z; the operations below
// work on those three.
class TBaseVectorList : public TBaseList {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  // Per component the smallest and largest value; an empty list gives
  // min (+∞, +∞, +∞) and max (−∞, −∞, −∞).
  void GetExtents(TAffineVector& min, TAffineVector& max) const;
  TAffineVector Sum() const;
  // Every item normalised (a zero item stays zero).
  void Normalize();
  // The largest Manhattan distance between items of equal index; the lists
  // must have equal counts.
  float MaxSpacing(const TBaseVectorList& other) const;
  void Translate(const TAffineVector& delta);
  // Item i += other item i; `other` must have at least Count items.
  void Translate(const TBaseVectorList& other);
  // Item i −= other item i.
  void TranslateInv(const TBaseVectorList& other);
  // Item i += other item i × factor.
  void AddScaledList(const TBaseVectorList& other, float factor);
  // This list becomes list1 + (list2 − list1)·t; both lists must be of this
  // class and of equal count.
  virtual void Lerp(const TBaseVectorList& list1, const TBaseVectorList& list2, float t) = 0;

  // The base list's contents, then this list's own archive version 0.
  void WriteContents(TVirtualWriter& writer) const override;
  void ReadContents(TVirtualReader& reader) override;

 protected:
  using TBaseList::TBaseList;
  float* Components(std::int32_t index) const { return static_cast<float*>(ItemAddress(index)); }
};
