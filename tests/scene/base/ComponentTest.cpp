/*
 * Tests the component ownership and notification model. An owner frees every component it owns,
 * including components owned by those components. A free-notification link sends opRemove to the
 * surviving side, whichever side is destroyed first. Components under one owner hear each other
 * being inserted and removed. The helper Watcher records every Notification it receives and drops
 * its target pointer when that target is removed. Counted increments a counter owned by the test
 * from its destructor, so a test can count how many components were freed.
 */
#include "scene/base/Component.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the notifications it receives and drops its reference to a
// component that goes away.
class Watcher : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* target = nullptr;
  std::vector<std::pair<TComponent*, TOperation>> heard;

 protected:
  // Records the call first, then clears target only for opRemove of that exact component, and then
  // calls the base so its own bookkeeping still runs.
  void Notification(TComponent* component, TOperation operation) override {
    heard.emplace_back(component, operation);
    if (operation == TOperation::opRemove && component == target) target = nullptr;
    TComponent::Notification(component, operation);
  }
};

// Counts its own destruction.
class Counted : public TComponent {
 public:
  Counted(TComponent* owner, int& freed) : TComponent(owner), freed_(freed) {}
  ~Counted() override { ++freed_; }

 private:
  // Refers to a counter local to the test, which outlives every Counted created in it.
  int& freed_;
};

TEST(Component, OwnerFreesWhatItOwns) {
  int freed = 0;
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* a = new Counted(owner.get(), freed);
  // b is owned by a, not by owner, so owner counts one component; resetting owner frees a, which
  // frees b, bringing freed to 2.
  auto* b = new Counted(a, freed);
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->Components(0), a);
  EXPECT_EQ(b->Owner(), a);
  EXPECT_EQ(b->GetOwner(), a);
  // Only index 0 exists, so index 1 throws EListError instead of returning null.
  EXPECT_THROW(owner->Components(1), EListError);
  owner.reset();  // frees a and b (the leak checker watches too)
  EXPECT_EQ(freed, 2);
}

TEST(Component, FreeNotificationClearsADanglingReference) {
  Watcher watcher(nullptr);
  auto* target = new TComponent(nullptr);
  watcher.target = target;
  // Links target to watcher, so deleting target sends opRemove to the watcher, which nulls its
  // pointer.
  watcher.FreeNotification(target);
  delete target;
  EXPECT_EQ(watcher.target, nullptr);
  ASSERT_EQ(watcher.heard.size(), 1u);
  EXPECT_EQ(watcher.heard[0].second, TOperation::opRemove);

  // Once removed, the link is gone both ways.
  auto* other = new TComponent(nullptr);
  watcher.FreeNotification(other);
  // Undoes the link just made, so deleting other sends nothing and heard stays at 1.
  watcher.RemoveFreeNotification(other);
  delete other;
  EXPECT_EQ(watcher.heard.size(), 1u);
}

TEST(Component, TheWatcherGoingFirstLeavesNoLinkBehind) {
  Watcher target(nullptr);
  const TComponent* gone = nullptr;
  {
    Watcher watcher(nullptr);
    // Only the address is kept for comparison; it is never dereferenced after the block ends.
    gone = &watcher;
    watcher.FreeNotification(&target);
  }
  // The target heard the watcher go, which drops its link, so that its own
  // destructor does not reach the freed watcher (ASan would see that too).
  ASSERT_EQ(target.heard.size(), 1u);
  EXPECT_EQ(target.heard[0].first, gone);
  EXPECT_EQ(target.heard[0].second, TOperation::opRemove);
}

TEST(Component, SiblingsHearOfInsertionAndRemoval) {
  TComponent owner(nullptr);
  // Only the later sibling's insertion is recorded, as the count of 1 shows; the stack owner frees
  // the watcher at the end of the test.
  auto* watcher = new Watcher(&owner);
  auto* sibling = new TComponent(&owner);
  ASSERT_EQ(watcher->heard.size(), 1u);
  EXPECT_EQ(watcher->heard[0], std::make_pair(static_cast<TComponent*>(sibling), TOperation::opInsert));
  delete sibling;
  ASSERT_EQ(watcher->heard.size(), 2u);
  EXPECT_EQ(watcher->heard[1], std::make_pair(static_cast<TComponent*>(sibling), TOperation::opRemove));
  EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(Component, MovingToAnotherOwner) {
  TComponent first(nullptr), second(nullptr);
  auto* c = new TComponent(&first);
  // Inserting into a second owner detaches c from the first, which is why the first owner's count
  // drops to 0.
  second.InsertComponent(c);
  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(c->Owner(), &second);
  // Leaves c without an owner, so the test must delete it itself.
  second.RemoveComponent(c);
  EXPECT_EQ(c->Owner(), nullptr);
  delete c;
}

TEST(Component, NameLoadingAndNamePath) {
  TComponent c(nullptr);
  c.SetName("GLCamera1");
  EXPECT_EQ(c.GetNamePath(), "GLCamera1");
  EXPECT_FALSE(c.Loading());
  c.BeginLoading();
  EXPECT_TRUE(c.Loading());
  c.Loaded();
  EXPECT_FALSE(c.Loading());
  EXPECT_FALSE(c.Destroying());
  EXPECT_EQ(c.ClassName(), "TComponent");
  EXPECT_TRUE(c.InheritsFrom(TPersistent::Class()));
}

}  // namespace
