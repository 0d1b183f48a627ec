/*
 * Runs vector arithmetic over the first three floats of each item in a TBaseList, reading them out
 * as a TAffineVector with Xyz and writing them back with Store, so any further components of an
 * item stay untouched. Streaming appends this class's own version after the base list's data.
 * ReadContents reads both before the list takes the items.
 */
#include "scene/base/BaseVectorList.h"

#include <limits>
#include <utility>

#include "scene/base/VectorArithmetic.h"

namespace {

TAffineVector Xyz(const float* c) { return {c[0], c[1], c[2]}; }

void Store(float* c, const TAffineVector& v) {
  c[0] = v[0];
  c[1] = v[1];
  c[2] = v[2];
}

}  // namespace

const TPersistentObjectClass& TBaseVectorList::Class() {
  static const TAbstractClass<TPersistentObject> c("TBaseVectorList", &TBaseList::Class());
  return c;
}

void TBaseVectorList::GetExtents(TAffineVector& min, TAffineVector& max) const {
  constexpr float inf = std::numeric_limits<float>::infinity();
  min = {inf, inf, inf};
  max = {-inf, -inf, -inf};
  for (std::int32_t i = 0; i < Count(); ++i) {
    const float* c = Components(i);
    for (int k = 0; k < 3; ++k) {
      if (c[k] < min[k]) min[k] = c[k];
      if (c[k] > max[k]) max[k] = c[k];
    }
  }
}

TAffineVector TBaseVectorList::Sum() const {
  TAffineVector sum = {0, 0, 0};
  // Components are added in item order; an empty list sums to (0, 0, 0).
  for (std::int32_t i = 0; i < Count(); ++i) VectorGeometry::AddInPlace(sum, Xyz(Components(i)));
  return sum;
}

void TBaseVectorList::Normalize() {
  for (std::int32_t i = 0; i < Count(); ++i) {
    TAffineVector v = Xyz(Components(i));
    VectorGeometry::NormalizeVectorInPlace(v);
    // Only x, y and z are written back, so a fourth component such as w keeps its value.
    Store(Components(i), v);
  }
}

float TBaseVectorList::MaxSpacing(const TBaseVectorList& other) const {
  Assert(other.Count() == Count(), "Lists of different lengths");
  float spacing = 0;
  for (std::int32_t i = 0; i < Count(); ++i) {
    // Only the indexes 0 to Count − 1 are visited; the assertion above makes the other list
    // exactly as long.
    const float d = VectorGeometry::ManhattanDistance(Xyz(Components(i)), Xyz(other.Components(i)));
    if (d > spacing) spacing = d;
  }
  return spacing;
}

void TBaseVectorList::Translate(const TAffineVector& delta) {
  // The delta is added to every item; an empty list is left unchanged.
  for (std::int32_t i = 0; i < Count(); ++i) Store(Components(i), VectorGeometry::Add(Xyz(Components(i)), delta));
}

// Delegates to AddScaledList with factor 1, which carries the length assertion.
void TBaseVectorList::Translate(const TBaseVectorList& other) { AddScaledList(other, 1); }

void TBaseVectorList::TranslateInv(const TBaseVectorList& other) {
  // The other list may be longer; its extra items are ignored.
  Assert(other.Count() >= Count(), "The other list is shorter");
  for (std::int32_t i = 0; i < Count(); ++i)
    Store(Components(i), VectorGeometry::Subtract(Xyz(Components(i)), Xyz(other.Components(i))));
}

void TBaseVectorList::AddScaledList(const TBaseVectorList& other, float factor) {
  Assert(other.Count() >= Count(), "The other list is shorter");
  for (std::int32_t i = 0; i < Count(); ++i) {
    TAffineVector v = Xyz(Components(i));
    // The other item, scaled by factor, is added to a copy, which is stored back only afterwards.
    VectorGeometry::AddScaled(v, Xyz(other.Components(i)), factor);
    Store(Components(i), v);
  }
}

void TBaseVectorList::WriteContents(TVirtualWriter& writer) const {
  TBaseList::WriteContents(writer);
  // This class's version follows the base list's raw bytes, so ReadContents has to consume them in
  // that order.
  writer.WriteInteger(0);
}

void TBaseVectorList::ReadContents(TVirtualReader& reader) {
  // The items are held aside until the version is checked, so a bad version leaves the list
  // untouched.
  TStreamItems items = ReadItems(reader);
  const std::int32_t version = reader.ReadInteger();
  if (version != 0) RaiseVersionError(version);
  TakeItems(std::move(items));
}
