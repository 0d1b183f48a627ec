#pragma once
#include "scene/base/Classes.h"
#include "scene/base/Component.h"

class TGLCoordinates;

// A sub-object that tells its owner when it changed. Begin/EndUpdate
// brackets defer the news to the outermost EndUpdate.
class TGLUpdateAbleObject : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // The owner is notified, not owned.
  explicit TGLUpdateAbleObject(TPersistent* owner) : owner_(owner) {}

  TPersistent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override { return owner_; }
  int UpdateLockCount() const { return updateCount_; }

  void BeginUpdate() { ++updateCount_; }
  // Notifies when the count returns to 0; ending more updates than were
  // begun fails an assertion.
  void EndUpdate();

  // Nothing while updates are pending or without an owner. Otherwise the
  // owner hears of it (an update-able object or component, with this object
  // as sender), then OnChangePropagated fires.
  virtual void PropagateChange(TObject* sender);

  scene::TNotifyEvent OnChangePropagated;

 private:
  TPersistent* owner_;
  int updateCount_ = 0;
};

// Time of one progress step, in seconds.
struct TProgressTimes {
  double deltaTime = 0;
  double newTime = 0;
};

class TGLCadenceAbleComponent : public TComponent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  using TComponent::TComponent;
  virtual void ProgressTick(const TProgressTimes&) {}
};

class TGLUpdateAbleComponent : public TGLCadenceAbleComponent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  using TGLCadenceAbleComponent::TGLCadenceAbleComponent;
  // Passed on to the owner, with this component as sender, when the owner
  // is an update-able component too.
  virtual void PropagateChange(TObject* sender);
};

// A component that owns coordinate objects and hears of their changes.
class TGLCoordinatesUpdateAbleComponent : public TGLUpdateAbleComponent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  using TGLUpdateAbleComponent::TGLUpdateAbleComponent;
  virtual void CoordinatesModified(TGLCoordinates* sender) = 0;
};
