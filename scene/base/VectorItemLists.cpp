#include "scene/base/VectorItemLists.h"

#include <utility>

#include "scene/base/VectorArithmetic.h"

namespace {

// Both lists must be of the list's own class and of equal count.
template <class List>
std::pair<const List*, const List*> LerpSources(const TBaseVectorList& list1, const TBaseVectorList& list2) {
  const auto* a = dynamic_cast<const List*>(&list1);
  const auto* b = dynamic_cast<const List*>(&list2);
  Assert(a && b, "Lerp needs two lists of the same class");
  Assert(a->Count() == b->Count(), "Lists of different lengths");
  return {a, b};
}

}  // namespace

const TPersistentObjectClass& TAffineVectorList::Class() {
  static const TConcreteClass<TAffineVectorList, TPersistentObject> c("TAffineVectorList", &TBaseVectorList::Class());
  return c;
}

void TAffineVectorList::Lerp(const TBaseVectorList& list1, const TBaseVectorList& list2, float t) {
  const auto [a, b] = LerpSources<TAffineVectorList>(list1, list2);
  SetCount(a->Count());
  VectorGeometry::LerpArray(a->List(), b->List(), Count(), t, List());
}

const TPersistentObjectClass& TVectorList::Class() {
  static const TConcreteClass<TVectorList, TPersistentObject> c("TVectorList", &TBaseVectorList::Class());
  return c;
}

std::int32_t TVectorList::Add(const TAffineVector& point) { return Add(VectorGeometry::PointFromAffine(point)); }

void TVectorList::Lerp(const TBaseVectorList& list1, const TBaseVectorList& list2, float t) {
  const auto [a, b] = LerpSources<TVectorList>(list1, list2);
  SetCount(a->Count());
  VectorGeometry::LerpArray(a->List(), b->List(), Count(), t, List());
}
