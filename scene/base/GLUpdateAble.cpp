/*
 * Implements the change-notification chain. An update-able object forwards a change to its owner,
 * whether that owner is an object or a component, unless updates are pending. A component passes
 * it further up its owner chain for as long as the owners are update-able components.
 */
#include "scene/base/GLUpdateAble.h"

const TClass& TGLUpdateAbleObject::Class() {
  static const TClass c("TGLUpdateAbleObject", &TPersistent::Class());
  return c;
}

void TGLUpdateAbleObject::EndUpdate() {
  Assert(updateCount_ > 0, "Unbalanced Begin/EndUpdate");
  // Notifies only on the step back to zero, with this object as sender: Begin, Begin, End, End
  // notifies once.
  if (--updateCount_ == 0) PropagateChange(this);
}

void TGLUpdateAbleObject::PropagateChange(TObject*) {
  if (updateCount_ != 0 || !owner_) return;
  if (auto* object = dynamic_cast<TGLUpdateAbleObject*>(owner_))
    object->PropagateChange(this);
  else if (auto* component = dynamic_cast<TGLUpdateAbleComponent*>(owner_))
    component->PropagateChange(this);
  // Reached only when an owner exists and no update is pending, and only after the owner has been
  // told.
  if (OnChangePropagated) OnChangePropagated(this);
}

const TClass& TGLCadenceAbleComponent::Class() {
  static const TClass c("TGLCadenceAbleComponent", &TComponent::Class());
  return c;
}

const TClass& TGLUpdateAbleComponent::Class() {
  static const TClass c("TGLUpdateAbleComponent", &TGLCadenceAbleComponent::Class());
  return c;
}

void TGLUpdateAbleComponent::PropagateChange(TObject*) {
  if (auto* owner = dynamic_cast<TGLUpdateAbleComponent*>(Owner())) owner->PropagateChange(this);
}

const TClass& TGLCoordinatesUpdateAbleComponent::Class() {
  static const TClass c("TGLCoordinatesUpdateAbleComponent", &TGLUpdateAbleComponent::Class());
  return c;
}
