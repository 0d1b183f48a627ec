#include "scene/base/PersistentClassRegistry.h"

#include <map>
#include <mutex>
#include <string>

#include "scene/base/PersistentObjectList.h"
#include "scene/base/ScalarItemLists.h"
#include "scene/base/VectorItemLists.h"

namespace {

class Registry {
 public:
  Registry() {
    for (const TPersistentObjectClass* cls : {&TPersistentObjectList::Class(), &TAffineVectorList::Class(),
                                              &TVectorList::Class(), &TTexPointList::Class(), &TSingleList::Class()})
      Register(*cls);
  }

  void Register(const TPersistentObjectClass& cls) {
    const std::lock_guard lock(mutex_);
    classes_[std::string(cls.ClassName())] = &cls;
  }

  void Unregister(const TPersistentObjectClass& cls) {
    const std::lock_guard lock(mutex_);
    const auto it = classes_.find(std::string(cls.ClassName()));
    if (it != classes_.end() && it->second == &cls) classes_.erase(it);
  }

  const TPersistentObjectClass* Find(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, const TPersistentObjectClass*, std::less<>> classes_;
};

Registry& TheRegistry() {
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
