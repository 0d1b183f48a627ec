#pragma once
#include <cstddef>
#include <typeinfo>
#include <utility>

// The root of the data-provider interfaces: reference counting and the
// question "do you answer interface T?". Interfaces are abstract classes that
// derive virtually from IVcUnknown, so that one object implementing several
// of them has one count.

class IVcUnknown;

// Names an interface at run time and tells whether an object implements it.
struct InterfaceKey {
  const std::type_info& type;
  bool (*implementedBy)(IVcUnknown& object);
};

template <class T>
const InterfaceKey& KeyOf() {
  static const InterfaceKey key{typeid(T), [](IVcUnknown& object) { return dynamic_cast<T*>(&object) != nullptr; }};
  return key;
}

class IVcUnknown {
 public:
  // Both answer the new count, or −1 for objects whose lifetime is not
  // counted (they belong to a list that frees them).
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  // The object answering the interface, or nullptr. No count is taken: the
  // answer lives as long as the object asked; wrap it in a Ref to keep it.
  virtual IVcUnknown* QueryInterface(const InterfaceKey& key) = 0;

  template <class T>
  T* query() {
    return dynamic_cast<T*>(QueryInterface(KeyOf<T>()));
  }

 protected:
  // Objects end through Release or through their owner, never through an
  // interface pointer.
  ~IVcUnknown() = default;
};

// A counted reference: holds one count of the object while it points at it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) { Acquire(); }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() { Drop(); }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { Ref().swap(*this); }
  void swap(Ref& other) noexcept { std::swap(object_, other.object_); }

 private:
  void Acquire() {
    if (object_) object_->AddRef();
  }
  void Drop() {
    if (object_) object_->Release();
  }

  T* object_ = nullptr;
};
