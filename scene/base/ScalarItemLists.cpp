/*
 * Defines the class references of the texture point, integer and single lists, each with TBaseList
 * as its parent class, and the integer list's multi-value Add.
 */
#include "scene/base/ScalarItemLists.h"

const TPersistentObjectClass& TTexPointList::Class() {
  static const TConcreteClass<TTexPointList, TPersistentObject> c("TTexPointList", &TBaseList::Class());
  return c;
}

const TPersistentObjectClass& TIntegerList::Class() {
  static const TConcreteClass<TIntegerList, TPersistentObject> c("TIntegerList", &TBaseList::Class());
  return c;
}

std::int32_t TIntegerList::Add(std::int32_t a, std::int32_t b) {
  // Fills the two slots from the index AddItems returns and hands that index back.
  const std::int32_t first = AddItems(2);
  List()[first] = a;
  List()[first + 1] = b;
  return first;
}

std::int32_t TIntegerList::Add(std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::int32_t first = AddItems(3);
  List()[first] = a;
  List()[first + 1] = b;
  List()[first + 2] = c;
  return first;
}

const TPersistentObjectClass& TSingleList::Class() {
  static const TConcreteClass<TSingleList, TPersistentObject> c("TSingleList", &TBaseList::Class());
  return c;
}
