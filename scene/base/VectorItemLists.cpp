/*
 * Gives the two concrete vector lists their class references, each with TBaseVectorList's class as
 * parent, and a Lerp shared through LerpLists. Both sources must be of the receiving list's own
 * class and of equal count; the receiver is resized to that count and LerpArray blends item by
 * item. TVectorList also takes an affine vector, appended as a point.
 */
#include "scene/base/VectorItemLists.h"

#include "scene/base/VectorArithmetic.h"

namespace {

// Both lists must be of the list's own class and of equal count.
template <class List>
void LerpLists(List& dest, const TBaseVectorList& list1, const TBaseVectorList& list2, float t) {
  const auto* a = dynamic_cast<const List*>(&list1);
  const auto* b = dynamic_cast<const List*>(&list2);
  Assert(a && b, "Lerp needs two lists of the same class");
  Assert(a->Count() == b->Count(), "Lists of different lengths");
  // Resized first so dest.List() has room for every item LerpArray writes.
  dest.SetCount(a->Count());
  VectorGeometry::LerpArray(a->List(), b->List(), dest.Count(), t, dest.List());
}

}  // namespace

const TPersistentObjectClass& TAffineVectorList::Class() {
  static const TConcreteClass<TAffineVectorList, TPersistentObject> c("TAffineVectorList", &TBaseVectorList::Class());
  return c;
}

void TAffineVectorList::Lerp(const TBaseVectorList& list1, const TBaseVectorList& list2, float t) {
  LerpLists(*this, list1, list2, t);
}

const TPersistentObjectClass& TVectorList::Class() {
  static const TConcreteClass<TVectorList, TPersistentObject> c("TVectorList", &TBaseVectorList::Class());
  return c;
}

std::int32_t TVectorList::Add(const TAffineVector& point) { return Add(VectorGeometry::PointFromAffine(point)); }

void TVectorList::Lerp(const TBaseVectorList& list1, const TBaseVectorList& list2, float t) {
  LerpLists(*this, list1, list2, t);
}
