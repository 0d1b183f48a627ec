/*
 * Keeps the process-wide registry that maps class names to classes, built lazily and seeded with
 * the engine's own list classes, and exposes register, unregister and lookup on it. FindClass
 * differs from GetClass only in throwing on an unknown name.
 */
#include "scene/base/PersistentClassRegistry.h"

#include <string>

#include "scene/base/ClassNameRegistry.h"
#include "scene/base/PersistentObjectList.h"
#include "scene/base/ScalarItemLists.h"
#include "scene/base/VectorItemLists.h"

namespace {

// Starts with the engine's own streamable classes.
struct Registry : ClassNameRegistry<TPersistentObjectClass> {
  Registry() {
    for (const TPersistentObjectClass* cls : {&TPersistentObjectList::Class(), &TAffineVectorList::Class(),
                                              &TVectorList::Class(), &TTexPointList::Class(), &TSingleList::Class()})
      Register(*cls);
  }
};

Registry& TheRegistry() {
  // Built on first use, so a registration made from another static initializer still finds the
  // seeded registry.
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterClass(const TPersistentObjectClass& cls) { TheRegistry().Register(cls); }
void UnRegisterClass(const TPersistentObjectClass& cls) { TheRegistry().Unregister(cls); }
const TPersistentObjectClass* GetClass(std::string_view name) { return TheRegistry().Find(name); }

const TPersistentObjectClass& FindClass(std::string_view name) {
  if (const TPersistentObjectClass* cls = TheRegistry().Find(name)) return *cls;
  throw EClassNotFound("Class " + std::string(name) + " not found");
}
