/*
 * Tests the reference-counted object that can carry extensions. An object made by MakeRef runs
 * Initialize once while its count is one, and its extensions share the controller's count.
 * Interface lookup asks the object itself first, then its extensions from the most recently added.
 * Further cases check that a second extension of the same class or a related class is refused,
 * that item extensions reach each other through the item, that destroying a still-referenced
 * object stops the program, and that an object whose Initialize throws is destroyed once.
 */
#include <gtest/gtest.h>

#include "controls/core/dataprovider/DataItemExtensions.h"
#include "controls/core/dataprovider/DataItems.h"
#include "controls/core/dataprovider/ExtensibleObject.h"

namespace {

// Both Probe and BetaExtension answer IAlpha, so lookup order decides which one wins.
class IAlpha : public virtual IVcUnknown {
 public:
  virtual std::string Who() = 0;
};
class IBeta : public virtual IVcUnknown {
 public:
  virtual std::string Which() = 0;
};

// An object that answers IAlpha itself and counts its destructions.
class Probe : public TExtensibleInterfacedPersistent, public IAlpha {
 public:
  // destroyed points at a counter the test reads after the object is gone; null means nothing is
  // counted.
  explicit Probe(int* destroyed = nullptr) : destroyed_(destroyed) {}
  ~Probe() override {
    if (destroyed_) ++*destroyed_;
  }
  std::string_view ClassName() const override { return "Probe"; }
  std::string Who() override { return "probe"; }
  int initialized = 0;
  int countDuringInitialize = 0;

 protected:
  // Records the count seen during initialisation; the first test expects 1, so the creator's
  // reference already exists when Initialize runs.
  void Initialize() override {
    ++initialized;
    countDuringInitialize = RefCount();
  }

 private:
  int* destroyed_;
};

// N makes distinct classes from one template, so two extensions can sit on one object and report
// which one answered.
template <int N>
class BetaExtension : public TAggregatedPersistentEx, public IBeta, public IAlpha {
 public:
  using TAggregatedPersistentEx::TAggregatedPersistentEx;
  std::string_view ClassName() const override { return "BetaExtension"; }
  std::string Which() override { return "beta" + std::to_string(N); }
  std::string Who() override { return "extension" + std::to_string(N); }
};

// Derives from BetaExtension<1> so the refusal test can try adding an ancestor or a descendant of
// an extension that is already there.
class DerivedBeta : public BetaExtension<1> {
 public:
  using BetaExtension<1>::BetaExtension;
};

TEST(ExtensibleObject, CountStartsAtOneDuringInitialisationAndTheObjectIsFreedExactlyOnce) {
  int destroyed = 0;
  Ref<Probe> held = MakeRef<Probe>(&destroyed);
  EXPECT_EQ(held->initialized, 1);
  EXPECT_EQ(held->countDuringInitialize, 1);
  EXPECT_EQ(held->RefCount(), 1);
  {
    // Wrapping the queried interface in a Ref adds a reference, taking the count from 1 to 2.
    const Ref<IAlpha> second(held->query<IAlpha>());
    EXPECT_EQ(held->RefCount(), 2);
    // Dropping the first reference leaves one, held through second, so the object lives until the
    // block ends.
    held.reset();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(second->Who(), "probe");
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(ExtensibleObject, ExtensionsShareTheControllersCount) {
  int destroyed = 0;
  Ref<Probe> probe = MakeRef<Probe>(&destroyed);
  auto& extension = probe->CreateExtension<BetaExtension<1>>();
  const Ref<IBeta> beta(probe->query<IBeta>());
  EXPECT_EQ(beta.get(), static_cast<IBeta*>(&extension));
  // The reference taken through the extension counts on the controller: 1 + 1 = 2.
  EXPECT_EQ(probe->RefCount(), 2);
  probe.reset();
  EXPECT_EQ(destroyed, 0);  // the reference through the extension keeps the controller
}

TEST(ExtensibleObject, LookupAsksTheObjectThenItsExtensionsFromTheLast) {
  Ref<Probe> probe = MakeRef<Probe>();
  EXPECT_EQ(probe->query<IBeta>(), nullptr);
  probe->CreateExtension<BetaExtension<1>>();
  auto& second = probe->CreateExtension<BetaExtension<2>>();
  EXPECT_EQ(probe->query<IAlpha>()->Who(), "probe");  // the object's own interface wins
  EXPECT_EQ(probe->query<IBeta>()->Which(), "beta2");
  // An extension's query is the controller's: both answer as one object.
  EXPECT_EQ(second.query<IAlpha>()->Who(), "probe");
  // Once the newest extension is removed, lookup falls back to the earlier one.
  probe->RemoveExtension(second);
  EXPECT_EQ(probe->query<IBeta>()->Which(), "beta1");
  probe->ClearExtensions();
  EXPECT_EQ(probe->query<IBeta>(), nullptr);
  EXPECT_EQ(probe->ExtensionCount(), 0);
}

TEST(ExtensibleObject, ASecondExtensionOfAClassOrOfAnAncestorIsRefused) {
  Ref<Probe> probe = MakeRef<Probe>();
  probe->CreateExtension<DerivedBeta>();
  // Both lookups find the single DerivedBeta, since it is also a BetaExtension<1>.
  EXPECT_EQ(probe->FindExtension<BetaExtension<1>>(), probe->FindExtension<DerivedBeta>());
  // The unary plus turns each captureless lambda into a function pointer, so both fit in one
  // initializer list.
  for (const auto& add : {+[](Probe& p) { p.CreateExtension<BetaExtension<1>>(); },
                          +[](Probe& p) { p.CreateExtension<DerivedBeta>(); }}) {
    try {
      add(*probe);
      FAIL() << "a second extension was added";
    } catch (const EVcLibException& e) {
      EXPECT_STREQ(e.what(), "Implementation of that class already exists");
    }
  }
  EXPECT_EQ(probe->ExtensionCount(), 1);
}

TEST(ExtensibleObject, ItemExtensionsNeverClaimAnotherExtensionsHooks) {
  class Hooks : public TVcDataItemAggregatedObject, public IVcDataItemHooks {
   public:
    using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
    std::string_view ClassName() const override { return "Hooks"; }
    void HookNotify(IVcUnknown*) override { ++notified; }
    bool HookQuery(IVcUnknown*) override { return answer; }
    int notified = 0;
    bool answer = true;
  };
  Ref<TVcDataItemsList> list = MakeRef<TVcDataItemsList>();
  auto item = MakeOwned<TVcBaseDataItem>(*list);
  auto& text = item->CreateExtension<TVcDataItemTextImpl>();
  auto& hooks = item->CreateExtension<Hooks>();
  EXPECT_EQ(item->query<IVcDataItemHooks>(), &hooks);
  // The text extension's own query does not return the hooks extension, although it reaches the
  // item itself and the other extension.
  EXPECT_EQ(text.query<IVcDataItemHooks>(), nullptr);
  EXPECT_EQ(text.query<IVcDataItem>(), item.get());
  EXPECT_EQ(hooks.query<IVcDataItemText>(), &text);

  // NotifyHooks reaches the hooks extension, and QueryHooks returns its answer, so flipping answer
  // flips the result.
  item->NotifyHooks(nullptr);
  EXPECT_EQ(hooks.notified, 1);
  EXPECT_TRUE(item->QueryHooks(nullptr));
  hooks.answer = false;
  EXPECT_FALSE(item->QueryHooks(nullptr));
}

TEST(ExtensibleObjectDeathTest, DestroyingAnObjectThatIsStillReferencedStopsTheProgram) {
  // The threadsafe style re-runs the test binary for the death check instead of forking the
  // running process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The owned object is destroyed at the end of the block while its extra AddRef is still
  // outstanding, and the expected message names the one reference left.
  EXPECT_DEATH(
      {
        auto probe = MakeOwned<Probe>();
        probe->AddRef();
      },
      "destroyed with 1 references left");
}

TEST(ExtensibleObject, AFailedInitialisationFreesTheObjectWithoutComplaint) {
  class Failing : public Probe {
   public:
    using Probe::Probe;

   protected:
    // Throwing here makes MakeRef throw; the test expects the object to be destroyed exactly once,
    // with none of the abort seen in the death test.
    void Initialize() override { throw std::runtime_error("no"); }
  };
  int destroyed = 0;
  EXPECT_THROW(MakeRef<Failing>(&destroyed), std::runtime_error);
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
