#pragma once
#include <string>
#include <vector>

#include "scene/base/Classes.h"

enum class TOperation { opInsert, opRemove };

// An owned, named part of the scene. The owner frees the components it owns
// (the last inserted first). A component that must not keep a dangling
// reference asks for a free notification: when the other component goes, it
// receives Notification(other, opRemove) and drops its reference there.
class TComponent : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // Joins the owner's components when an owner is given.
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override { return owner_; }
  // The component's name.
  std::string GetNamePath() const override { return name_; }

  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name) { name_ = name; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  // Takes ownership of `component` (leaving its former owner) and tells
  // this component and its own components about it (opInsert).
  void InsertComponent(TComponent* component);
  // Gives up ownership; the component is not freed. Notifies opRemove.
  void RemoveComponent(TComponent* component);

  // `component`'s destruction will be reported to this one, and this one's
  // to `component`.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Set while stored settings are being applied; Loaded ends it.
  bool Loading() const { return loading_; }
  void BeginLoading() { loading_ = true; }
  virtual void Loaded() { loading_ = false; }
  bool Destroying() const { return destroying_; }

 protected:
  // Told about components inserted into or removed from the owner tree and
  // about the destruction of components it asked to be told about. The
  // base drops a free-notification link and passes the news to the
  // components it owns.
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  static void Unlink(std::vector<TComponent*>& list, TComponent* component);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  bool loading_ = false;
  bool destroying_ = false;
};
