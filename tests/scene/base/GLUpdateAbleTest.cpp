/*
 * Tests how a change climbs the ownership chain. An update-able object passes PropagateChange to
 * its owner unless it is locked by BeginUpdate. Each level fires OnChangePropagated and reports
 * itself as the sender to the next level. CountingComponent records every sender before calling
 * its base, so propagation continues to the root.
 */
#include "scene/base/GLUpdateAble.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A component that counts the changes reaching it.
class CountingComponent : public TGLUpdateAbleComponent {
 public:
  using TGLUpdateAbleComponent::TGLUpdateAbleComponent;
  void PropagateChange(TObject* sender) override {
    senders.push_back(sender);
    // Calling the base keeps the change climbing to this component's own owner.
    TGLUpdateAbleComponent::PropagateChange(sender);
  }
  std::vector<TObject*> senders;
};

TEST(UpdateAbleObject, NestedUpdatesSendOneNotification) {
  CountingComponent owner(nullptr);
  TGLUpdateAbleObject object(&owner);
  object.BeginUpdate();
  object.BeginUpdate();
  // While locked the change is held; only the outermost EndUpdate sends it, once, with the object
  // as sender.
  object.PropagateChange(&object);
  object.EndUpdate();
  EXPECT_TRUE(owner.senders.empty());
  object.EndUpdate();
  ASSERT_EQ(owner.senders.size(), 1u);
  EXPECT_EQ(owner.senders[0], &object);
}

TEST(UpdateAbleObject, EndingMoreUpdatesThanBegunIsRefused) {
  TGLUpdateAbleObject object(nullptr);
  // An unmatched EndUpdate throws and leaves the lock count at 0 rather than -1.
  EXPECT_THROW(object.EndUpdate(), EAssertionFailed);
  EXPECT_EQ(object.UpdateLockCount(), 0);
}

TEST(UpdateAbleObject, ChangesClimbThroughObjectsAndComponents) {
  CountingComponent root(nullptr);
  auto* child = new CountingComponent(&root);
  TGLUpdateAbleObject middle(child);
  TGLUpdateAbleObject leaf(&middle);
  std::vector<TObject*> propagated;
  middle.OnChangePropagated = [&](TObject* sender) { propagated.push_back(sender); };
  // The change goes from leaf to middle, which fires its event with itself as sender; child then
  // sees middle, and root sees child, never the leaf.
  leaf.PropagateChange(&leaf);
  ASSERT_EQ(child->senders.size(), 1u);
  EXPECT_EQ(child->senders[0], &middle);
  ASSERT_EQ(root.senders.size(), 1u);
  EXPECT_EQ(root.senders[0], child);
  ASSERT_EQ(propagated.size(), 1u);
  EXPECT_EQ(propagated[0], &middle);
}

TEST(UpdateAbleObject, WithoutAnOwnerNothingHappens) {
  TGLUpdateAbleObject object(nullptr);
  int fired = 0;
  object.OnChangePropagated = [&](TObject*) { ++fired; };
  // With no owner, nothing is sent and the event does not fire either.
  object.PropagateChange(&object);
  EXPECT_EQ(fired, 0);
  TGLUpdateAbleObject silent(nullptr);
  silent.BeginUpdate();
  silent.EndUpdate();
}

TEST(UpdateAbleObject, AnOwnerOfAnotherKindStillFiresTheEvent) {
  TPersistent plain;
  TGLUpdateAbleObject object(&plain);
  int fired = 0;
  object.OnChangePropagated = [&](TObject*) { ++fired; };
  // An owner of another type receives nothing from this code, yet the event still fires once.
  object.PropagateChange(&object);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(object.GetOwner(), &plain);
}

TEST(UpdateAbleComponent, ProgressTickDoesNothingByDefault) {
  CountingComponent c(nullptr);
  c.ProgressTick({0.1, 1.0});
  // A tick does not count as a change, so no sender is recorded.
  EXPECT_TRUE(c.senders.empty());
}

}  // namespace
