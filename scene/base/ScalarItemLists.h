#pragma once
#include "scene/base/BaseList.h"
#include "scene/base/VectorTypes.h"

// Lists of texture points (8-byte items).
class TTexPointList final : public TTypedList<TBaseList, TTexPoint> {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }
};

// Lists of 32-bit integers. Not in the class registry: an object list
// holding one cannot be read back.
class TIntegerList final : public TTypedList<TBaseList, std::int32_t> {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  using TTypedList::Add;
  // The index of the first.
  std::int32_t Add(std::int32_t a, std::int32_t b);
  std::int32_t Add(std::int32_t a, std::int32_t b, std::int32_t c);
};

// Lists of singles.
class TSingleList final : public TTypedList<TBaseList, float> {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }
};
