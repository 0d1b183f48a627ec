#pragma once
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "controls/core/dataprovider/DataErrors.h"
#include "controls/core/dataprovider/Persistent.h"
#include "controls/core/dataprovider/Unknown.h"

class TAggregatedPersistentEx;

// A reference-counted object that other objects extend: its extensions
// (aggregated objects it owns) answer interfaces on its behalf. Made with
// MakeRef or MakeOwned, which run the initialisation hook after construction;
// the count starts at 1 and that hook drops it to 0, so the object lives as
// long as counted references to it exist. Destroying an object whose count is
// not 0 is a programming error and stops the program.
class TExtensibleInterfacedPersistent : public TVcPersistent, public virtual IVcUnknown {
 public:
  TExtensibleInterfacedPersistent() = default;
  ~TExtensibleInterfacedPersistent() override;

  int AddRef() override;
  // Frees the object when the count reaches 0.
  int Release() override;
  IVcUnknown* QueryInterface(const InterfaceKey& key) override;

  // Runs Initialize, then gives up the count the object was born with.
  void AfterConstruction();
  int RefCount() const { return refCount_; }

  // The last extension that is a T, or nullptr.
  template <class T>
  T* FindExtension() const {
    for (auto it = extensions_.rbegin(); it != extensions_.rend(); ++it)
      if (auto* extension = dynamic_cast<T*>(it->get())) return extension;
    return nullptr;
  }
  // A new extension of class T on this object, which owns it. Raises
  // EVcLibException "Implementation of that class already exists" when a T
  // (or a descendant) is there already.
  template <class T>
  T& CreateExtension() {
    if (FindExtension<T>()) throw EVcLibException(data_messages::kImplementationExists);
    auto extension = std::make_unique<T>(dynamic_cast<typename T::Controller&>(*this));
    T& added = *extension;
    extensions_.push_back(std::move(extension));
    return added;
  }
  // Takes the extension out of the list, then frees it.
  void RemoveExtension(TAggregatedPersistentEx& extension);
  void ClearExtensions();
  int ExtensionCount() const { return static_cast<int>(extensions_.size()); }
  TAggregatedPersistentEx& ExtensionAt(int index) const { return *extensions_[index]; }

  // Whether the extension is written with the object: its class is registered.
  virtual bool IsStreamableExtension(const TAggregatedPersistentEx& extension) const;

 protected:
  // The initialisation hook, run once after construction.
  virtual void Initialize() {}
  // The object's own interfaces, then its extensions' from the last to the
  // first; the first that answers wins.
  virtual IVcUnknown* FindInterface(const InterfaceKey& key);

  // "Extensions", when at least one extension is streamable.
  void WriteDefined(PropertyList& out) const override;
  bool ReadProperty(const Property& property) override;

 private:
  std::vector<std::unique_ptr<TAggregatedPersistentEx>> extensions_;
  std::atomic<int> refCount_{1};
  bool constructed_ = false;
};

// An extension aggregated into a controller: counting and queries go to the
// controller, so the controller and all its extensions answer as one object.
class TAggregatedPersistent : public TVcPersistent, public virtual IVcUnknown {
 public:
  explicit TAggregatedPersistent(IVcUnknown& controller) : controller_(controller) {}

  int AddRef() override { return controller_.AddRef(); }
  int Release() override { return controller_.Release(); }
  IVcUnknown* QueryInterface(const InterfaceKey& key) override { return controller_.QueryInterface(key); }

  // What the controller's lookup asks this extension: the interfaces it
  // implements itself.
  virtual IVcUnknown* GetInterface(const InterfaceKey& key);

 private:
  IVcUnknown& controller_;
};

// An extension that lives in its controller's extension list; made with
// TExtensibleInterfacedPersistent::CreateExtension, freed by the controller.
class TAggregatedPersistentEx : public TAggregatedPersistent {
 public:
  // The class of controller the extension is made for.
  using Controller = TExtensibleInterfacedPersistent;

  explicit TAggregatedPersistentEx(TExtensibleInterfacedPersistent& controller)
      : TAggregatedPersistent(controller), controller_(controller) {}

  TExtensibleInterfacedPersistent& ControllerObject() const { return controller_; }

 private:
  TExtensibleInterfacedPersistent& controller_;
};

// A new object of class T, owned by the caller, for objects whose owner
// frees them rather than their count (items of an owning list); its count is 0.
template <class T, class... Args>
std::unique_ptr<T> MakeOwned(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  object->AfterConstruction();
  return object;
}

// A new object of class T, held by the returned reference.
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(MakeOwned<T>(std::forward<Args>(args)...).release());
}
