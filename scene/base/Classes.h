#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "scene/base/EngineErrors.h"

// The engine's small class model: class references that know their name and
// parent (streams name classes, collections ask about ancestry), virtual
// constructors, and the persistent base with assignment and name paths.

class TClass {
 public:
  constexpr TClass(std::string_view name, const TClass* parent) : name_(name), parent_(parent) {}
  TClass(const TClass&) = delete;
  TClass& operator=(const TClass&) = delete;
  virtual ~TClass() = default;

  std::string_view ClassName() const { return name_; }
  const TClass* ClassParent() const { return parent_; }
  // True for this class and every descendant of `ancestor`.
  bool InheritsFrom(const TClass& ancestor) const;

 private:
  std::string_view name_;
  const TClass* parent_;
};

// A class reference with a virtual constructor taking `Args`.
template <class Base, class... Args>
class TMetaClass : public TClass {
 public:
  using TClass::TClass;
  virtual std::unique_ptr<Base> Create(Args... args) const = 0;
};

template <class T, class Base, class... Args>
class TConcreteClass final : public TMetaClass<Base, Args...> {
 public:
  using TMetaClass<Base, Args...>::TMetaClass;
  std::unique_ptr<Base> Create(Args... args) const override { return std::make_unique<T>(std::forward<Args>(args)...); }
};

// The reference of a class that leaves construction to its descendants.
template <class Base, class... Args>
class TAbstractClass final : public TMetaClass<Base, Args...> {
 public:
  using TMetaClass<Base, Args...>::TMetaClass;
  std::unique_ptr<Base> Create(Args...) const override { throw EAbstractError(); }
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClass& Class();
  virtual const TClass& ClassType() const { return Class(); }
  std::string ClassName() const { return std::string(ClassType().ClassName()); }
  bool InheritsFrom(const TClass& ancestor) const { return ClassType().InheritsFrom(ancestor); }
};

// A scene object is not a QObject: its notify event lives in the engine's
// own namespace, beside the controls' one of the same name.
namespace scene {
using TNotifyEvent = std::function<void(TObject* sender)>;
}  // namespace scene

class TPersistent : public TObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // Takes the value of `source`; by default the source is asked to assign
  // itself, and failing that EAssignError "Cannot assign a <source class>
  // to a <class>" is raised ("nil" for no source).
  virtual void Assign(const TPersistent* source);
  virtual TPersistent* GetOwner() const { return nullptr; }
  // The class name, after the owner's name path and a '.' when that is not
  // empty.
  virtual std::string GetNamePath() const;

 protected:
  virtual void AssignTo(TPersistent* dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};
