/*
 * Keeps one process-wide registry of collection item classes by name, and every registration,
 * removal and lookup goes through it.
 */
#include "scene/base/ClassNameRegistry.h"
#include "scene/base/XCollection.h"

namespace {

ClassNameRegistry<TXCollectionItemClass>& TheRegistry() {
  // A function-local static is built at its first use, so a registration made during static
  // initialisation still finds it.
  static ClassNameRegistry<TXCollectionItemClass> registry;
  return registry;
}

}  // namespace

void RegisterXCollectionItemClass(const TXCollectionItemClass& cls) { TheRegistry().Register(cls); }
void UnregisterXCollectionItemClass(const TXCollectionItemClass& cls) { TheRegistry().Unregister(cls); }
const TXCollectionItemClass* FindXCollectionItemClass(std::string_view name) { return TheRegistry().Find(name); }
