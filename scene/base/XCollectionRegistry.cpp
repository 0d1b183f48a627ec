#include <map>
#include <mutex>
#include <string>

#include "scene/base/XCollection.h"

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, const TXCollectionItemClass*, std::less<>> classes;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterXCollectionItemClass(const TXCollectionItemClass& cls) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  r.classes[std::string(cls.ClassName())] = &cls;
}

void UnregisterXCollectionItemClass(const TXCollectionItemClass& cls) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const auto it = r.classes.find(cls.ClassName());
  if (it != r.classes.end() && it->second == &cls) r.classes.erase(it);
}

const TXCollectionItemClass* FindXCollectionItemClass(std::string_view name) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const auto it = r.classes.find(name);
  return it == r.classes.end() ? nullptr : it->second;
}
