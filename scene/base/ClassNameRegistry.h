#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

// A thread-safe registry of class references keyed by exact class name. A
// later class of the same name replaces an earlier one; unregistering takes
// out only the class registered under its name.
template <class Class>
class ClassNameRegistry {
 public:
  void Register(const Class& cls) {
    const std::lock_guard lock(mutex_);
    classes_[std::string(cls.ClassName())] = &cls;
  }

  void Unregister(const Class& cls) {
    const std::lock_guard lock(mutex_);
    const auto it = classes_.find(cls.ClassName());
    if (it != classes_.end() && it->second == &cls) classes_.erase(it);
  }

  // nullptr for an unknown name.
  const Class* Find(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, const Class*, std::less<>> classes_;
};
