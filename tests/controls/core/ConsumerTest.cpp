/*
 * Tests a data consumer that links a control to a data provider: setting providers, contexts and
 * selected items, and the exact order in which its events reach the control, its extensions and
 * its listeners. Each test works on a ConsumerSetup whose handlers, like the Recorder extension
 * and the Listener, append to the shared eventLog, so most assertions compare whole event
 * sequences. Many cases set the fake owner's loading flag, because a name given while loading is
 * held until a provider arrives or Loaded is called. Table-driven tests build one ConsumerSetup
 * per case, and its constructor clears the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "controls/core/dataprovider/DataClassOf.h"
#include "controls/core/dataprovider/DataConsumer.h"
#include "controls/core/dataprovider/DataItemsExtensions.h"
#include "controls/core/dataprovider/ItemSelect.h"
#include "controls/core/dataprovider/ViewList.h"

namespace {

// Shared by Recorder, Listener and the consumer handlers, and cleared by every ConsumerSetup
// constructor, so a setup built inside a test also wipes what the fixture logged before it.
std::vector<std::string> eventLog;

// A consumer extension that writes what it is told into the log.
class Recorder : public TVcDataConsumerAggregatedObject {
 public:
  static constexpr std::string_view kClassName = "Recorder";
  using TVcDataConsumerAggregatedObject::TVcDataConsumerAggregatedObject;
  std::string_view ClassName() const override { return kClassName; }

  // The reason is logged as a number, so a provider Changing(dcrProviderGone) shows up as
  // "provider changing 4" in the tests below.
  void ProviderChanging(IVcDataProvider*, int reason, IVcUnknown*) override {
    Log("provider changing " + std::to_string(reason));
  }
  void ProviderChanged(IVcDataProvider*, int reason, IVcUnknown*) override {
    Log("provider changed " + std::to_string(reason));
  }
  void FixUp() override { Log("fix-up"); }
  // Answers with the public keep field, which defaults to true, so a test can make this extension
  // one that the consumer does not keep.
  bool KeepOnProviderChange() const override { return keep; }
  void ViewChanged(TVcDataConsumerAggregatedObject*) override { Log("view"); }
  void ProviderChangingNotice() override { Log("leaving provider"); }
  void ProviderChangedNotice() override { Log("new provider"); }
  void ContextChangingNotice() override { Log("leaving context"); }
  void ContextChangedNotice() override { Log("new context"); }

  bool keep = true;

 private:
  // The "recorder: " prefix tells these entries apart from the consumer handlers' identical texts,
  // e.g. "provider changing 4" against "recorder: provider changing 4".
  static void Log(const std::string& text) { eventLog.push_back("recorder: " + text); }
};

// Registered through RegisterChangeListener; the ordering test registers it twice yet expects a
// single "listener" entry.
struct Listener : TExtensibleInterfacedPersistent, IVcDataConsumerChangeListener {
  std::string_view ClassName() const override { return "Listener"; }
  void ConsumerChanged(IVcDataConsumer&) override { eventLog.push_back("listener"); }
};

// A consumer embedded in a fake control, and a provider with the tree
// A(A1, A2), B whose root list can be managed; the consumer's events go to
// the log.
struct ConsumerSetup {
  // The tree has A holding A1 and A2, then B. The root list gets list management so that items can
  // be deleted or cleared. Each handler logs its reason number for comparison.
  ConsumerSetup() {
    eventLog.clear();
    BuildTree(provider->Items(), "A(A1,A2),B");
    provider->Items().CreateExtension<TVcBaseDataItemsListManagement>();
    consumer->OnChanging = [](int reason) { eventLog.push_back("changing " + std::to_string(reason)); };
    consumer->OnChanged = [](int reason) { eventLog.push_back("changed " + std::to_string(reason)); };
    consumer->OnProviderChanging = [](IVcDataProvider*, int reason, IVcUnknown*) {
      eventLog.push_back("provider changing " + std::to_string(reason));
    };
    consumer->OnProviderChanged = [](IVcDataProvider*, int reason, IVcUnknown*) {
      eventLog.push_back("provider changed " + std::to_string(reason));
    };
  }

  // Finds the item-select extension or makes it, so repeated calls reach the same object; making
  // it raises ExtensionCount by one.
  TVcDataConsumerItemSelect& Select() {
    auto* select = consumer->FindExtension<TVcDataConsumerItemSelect>();
    return select ? *select : consumer->CreateExtension<TVcDataConsumerItemSelect>();
  }

  // Declared before consumer because members are built in declaration order and consumer is
  // constructed with &owner.
  FakeOwner owner;
  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
  // Built with the service list {2, 2}; the view-list test relies on this consumer supporting
  // service 2 and not kFlatViewService.
  Ref<TVcDataConsumer> consumer = MakeRef<TVcDataConsumer>(&owner, std::initializer_list<int>{2, 2});
};

class Consumer : public testing::Test, public ConsumerSetup {};

// Each row gives the provider kind, the loading flag, an action and the expected message. Without
// a provider, names given while loading are accepted and held. With a provider, unknown names fail
// even while loading. On a throw the case must leave the context, the selected item and the log
// untouched.
TEST_F(Consumer, SettingContextOrItemFailsWithItsMessageAndChangesNothing) {
  Ref<RecordingProvider> other = MakeRef<RecordingProvider>();
  other->AddContexts({"Elsewhere"});
  const struct {
    const char* what;
    const char* provider;  // "none", "plain" (no contexts) or "contexts" (Main, Alt)
    bool loading;
    std::function<void(ConsumerSetup&)> act;
    const char* message;  // empty: accepted
  } cases[] = {
      {"context without provider", "none", false, [](ConsumerSetup& t) { t.consumer->SetContext("Main"); },
       "You must specify a provider before setting the context"},
      {"context without provider while loading", "none", true, [](ConsumerSetup& t) { t.consumer->SetContext("Main"); }, ""},
      {"item without provider", "none", false, [](ConsumerSetup& t) { t.Select().SetItemID("A"); },
       "You must specify a provider before setting the item"},
      {"item without provider while loading", "none", true, [](ConsumerSetup& t) { t.Select().SetItemID("A"); }, ""},
      {"context of a provider without contexts", "plain", false, [](ConsumerSetup& t) { t.consumer->SetContext("Main"); },
       "Provider does not support contexts"},
      {"unknown context", "contexts", false, [](ConsumerSetup& t) { t.consumer->SetContext("Nope"); },
       "Provider has no context named \"Nope\""},
      {"unknown context while loading", "contexts", true, [](ConsumerSetup& t) { t.consumer->SetContext("Nope"); },
       "Provider has no context named \"Nope\""},
      {"context of another provider", "contexts", false,
       [&](ConsumerSetup& t) { t.consumer->SetCurrentContext(other->Contexts()->ContextAt(0)); },
       "The specified context is not part of the same provider"},
      {"unknown item", "contexts", false, [](ConsumerSetup& t) { t.Select().SetItemID("Q"); },
       "Item not found in the selected context"},
      {"unknown item while loading", "plain", true, [](ConsumerSetup& t) { t.Select().SetItemID("Q"); },
       "Item not found in the selected context"},
  };
  // A fresh setup per case keeps one case's provider, extensions and log from leaking into the
  // next.
  for (const auto& c : cases) {
    ConsumerSetup t;
    if (std::string(c.provider) == "contexts") t.provider->AddContexts({"Main", "Alt"});
    if (std::string(c.provider) != "none") t.consumer->SetCurrentProvider(t.provider.get());
    // The extension is made before the context is captured and the log cleared, so its creation
    // counts neither as a change nor as an event.
    t.Select();
    IVcDataContext* context = t.consumer->GetCurrentContext();
    t.owner.loading = c.loading;
    eventLog.clear();
    try {
      c.act(t);
      // Reached only when the action did not throw, which passes only for rows whose message is
      // empty.
      EXPECT_STREQ("", c.message) << c.what;
    } catch (const EVcLibDataConsumer& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
      EXPECT_EQ(t.consumer->GetCurrentContext(), context) << c.what;
      EXPECT_EQ(t.Select().GetItem(), nullptr) << c.what;
      EXPECT_TRUE(eventLog.empty()) << c.what;
    }
  }
}

// "alt" is given in lower case while loading. After the provider arrives the context stays at the
// first one, Main. Loaded then resolves the held name without regard to case, to "Alt". The item
// ID marks the extension fixed, so it is resolved as soon as the provider is set.
TEST_F(Consumer, NamesGivenWhileLoadingWaitForTheProvider) {
  provider->AddContexts({"Main", "Alt"});
  owner.loading = true;
  consumer->SetContext("alt");
  Select().SetItemID("A2");
  EXPECT_TRUE(Select().IsFixed());
  consumer->SetCurrentProvider(provider.get());
  EXPECT_EQ(consumer->Context(), "Main");            // the name waits until loading ends
  EXPECT_EQ(Select().Item(), "A2");                  // the fixed extension is fixed up at once
  owner.loading = false;
  consumer->Loaded();
  EXPECT_EQ(consumer->Context(), "Alt");
  EXPECT_EQ(Select().Item(), "A2");
}

// Here loading has ended before the provider is set, so the held context name is applied by
// SetCurrentProvider itself instead of waiting for Loaded.
TEST_F(Consumer, ANameGivenWhileLoadingIsAppliedWhenTheProviderComesAfterLoading) {
  provider->AddContexts({"Main", "Alt"});
  owner.loading = true;
  consumer->SetContext("Alt");
  owner.loading = false;
  consumer->SetCurrentProvider(provider.get());
  EXPECT_EQ(consumer->Context(), "Alt");
}

// The second identical call must emit no events and no repaint, and the provider must still count
// a single consumer.
TEST_F(Consumer, SettingTheSameProviderAgainDoesNothing) {
  consumer->SetCurrentProvider(provider.get());
  eventLog.clear();
  const int repaints = owner.repaints;
  consumer->SetCurrentProvider(provider.get());
  EXPECT_TRUE(eventLog.empty());
  EXPECT_EQ(owner.repaints, repaints);
  EXPECT_EQ(provider->consumerCount(), 1);
}

// Expected order: the control hears changing 0, the extension hears leaving and new provider, the
// listener hears it once despite two registrations, the extension hears the view change, then
// changed 2 and changed 0 follow. Two repaints result, and selectionDepth is back to 0 afterwards.
TEST_F(Consumer, SettingAProviderTellsExtensionsListenersAndTheControlInOrder) {
  consumer->CreateExtension<Recorder>();
  Ref<Listener> listener = MakeRef<Listener>();
  consumer->RegisterChangeListener(*listener);
  consumer->RegisterChangeListener(*listener);
  consumer->SetCurrentProvider(provider.get());
  EXPECT_EQ(eventLog, (std::vector<std::string>{"changing 0", "recorder: leaving provider", "recorder: new provider",
                                                "listener", "recorder: view", "changed 2", "changed 0"}));
  EXPECT_EQ(owner.repaints, 2);
  EXPECT_EQ(provider->selectionDepth, 0);
}

// The provider's gone notice first reaches the handler and the extension with reason 4. After that
// the consumer runs a full provider change to none, which removes every extension and unregisters
// from the provider.
TEST_F(Consumer, AProviderGoingAwayLeavesTheConsumerWithoutOneAfterEveryExtensionHeard) {
  consumer->SetCurrentProvider(provider.get());
  consumer->CreateExtension<Recorder>();
  eventLog.clear();
  provider->Changing(dcrProviderGone, nullptr);
  EXPECT_EQ(eventLog,
            (std::vector<std::string>{"provider changing 4", "recorder: provider changing 4", "changing 0",
                                      "recorder: leaving provider", "recorder: new provider", "changed 2", "changed 0"}));
  EXPECT_EQ(consumer->GetCurrentProvider(), nullptr);
  EXPECT_EQ(provider->consumerCount(), 0);
  EXPECT_EQ(consumer->ExtensionCount(), 0);  // without a provider every extension goes
  eventLog.clear();
  // The consumer has already left this provider, so the matching Changed notice reaches no one.
  provider->Changed(dcrProviderGone, nullptr);
  EXPECT_TRUE(eventLog.empty());
}

// An item change (logged as 2) becomes the control's changed 1, a data change. A view change
// (logged as 8) first tells extensions "view" and then becomes changed 2.
TEST_F(Consumer, DataNoticesAreRelayedAsDataOrViewChanges) {
  consumer->SetCurrentProvider(provider.get());
  consumer->CreateExtension<Recorder>();
  eventLog.clear();
  provider->Changed(dcrItemChanged, nullptr);
  provider->Changed(dcrViewChanged, nullptr);
  EXPECT_EQ(eventLog, (std::vector<std::string>{"provider changed 2", "recorder: provider changed 2", "changed 1",
                                                "provider changed 8", "recorder: provider changed 8", "recorder: view",
                                                "changed 2"}));
}

// A context switch logs changing 3 and changed 3 around the extension's context notices. Both
// extensions survive it, even the Recorder that asks not to be kept. Switching to a second
// provider without contexts leaves no extensions and an empty context.
TEST_F(Consumer, ProviderAndContextChangesDropExtensionsThatAreNotKept) {
  provider->AddContexts({"Main", "Alt"});
  consumer->SetCurrentProvider(provider.get());
  auto& dropped = consumer->CreateExtension<Recorder>();
  dropped.keep = false;
  Select();  // kept on context changes, not on provider changes
  eventLog.clear();
  consumer->SetContext("Alt");
  EXPECT_EQ(eventLog, (std::vector<std::string>{"changing 3", "recorder: leaving context", "recorder: new context",
                                                "changed 3"}));
  EXPECT_EQ(consumer->ExtensionCount(), 2);
  Ref<RecordingProvider> second = MakeRef<RecordingProvider>();
  consumer->SetCurrentProvider(second.get());
  EXPECT_EQ(consumer->ExtensionCount(), 0);
  EXPECT_EQ(consumer->Context(), "");
}

// A consumer offering kFlatViewService gets the provider's wanted extensions plus a view list.
// OnExtensionCreating receives the class by reference, so replacing it changes what gets built.
// Here the wanted Recorder is built as an item-select instead, as the "created" entry shows. In
// ViewText "A+ B", A has collapsed children and B is a leaf.
TEST_F(Consumer, WantedExtensionsAndTheViewListAreMadeWithTheProvider) {
  Ref<TVcDataConsumer> flat = MakeRef<TVcDataConsumer>(&owner, std::initializer_list<int>{kFlatViewService});
  provider->wantedExtensions = {&DataClassOf<Recorder>()};
  std::vector<std::string> made;
  flat->OnExtensionCreating = [&](const TVcDataClass*& cls) {
    made.push_back("creating " + std::string(cls->name));
    if (cls == &DataClassOf<Recorder>()) cls = &DataClassOf<TVcDataConsumerItemSelect>();
  };
  flat->OnExtensionCreated = [&](TVcDataConsumerAggregatedObject& e) { made.push_back("created " + std::string(e.ClassName())); };
  flat->SetCurrentProvider(provider.get());
  EXPECT_EQ(made, (std::vector<std::string>{"creating Recorder", "created TVcDataConsumerItemSelect",
                                            "creating TVcDataConsumerViewList", "created TVcDataConsumerViewList"}));
  auto* view = flat->FindExtension<TVcDataConsumerViewList>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ViewText(*view), "A+ B");
  // Services belong to each consumer: the fixture's consumer was built with {2, 2} only.
  EXPECT_FALSE(consumer->SupportsService(kFlatViewService));
  EXPECT_TRUE(consumer->SupportsService(2));
  // Removing the provider removes every extension, the view list made with it included.
  flat->SetCurrentProvider(nullptr);
  EXPECT_EQ(flat->ExtensionCount(), 0);
}

// The ID is matched without regard to case and searched below the root, so "a2" finds A/A2. The
// change is announced once, as a view change (changed 2). An empty ID clears the selection.
TEST_F(Consumer, TheSelectedItemIsFoundAnywhereInTheTreeAndAnnouncedAsAViewChange) {
  consumer->SetCurrentProvider(provider.get());
  eventLog.clear();
  Select().SetItemID("a2");
  EXPECT_EQ(Select().Item(), "A2");
  EXPECT_EQ(Select().GetItem(), provider->Items().FindByPath("A/A2"));
  EXPECT_EQ(eventLog, (std::vector<std::string>{"changed 2"}));
  Select().SetItemID("");
  EXPECT_EQ(Select().GetItem(), nullptr);
  EXPECT_EQ(provider->selectionDepth, 0);
}

// Deleting the selected item or any ancestor empties the selection, while deleting a sibling or an
// unrelated item keeps it. Every case logs the same three entries, so dropping the selection adds
// no event of its own.
TEST_F(Consumer, DeletingTheSelectedItemOrAnAncestorDropsTheSelectionSilently) {
  const struct {
    const char* selected;
    const char* deleted;
    bool kept;
  } cases[] = {{"A2", "A/A2", false}, {"A2", "A", false}, {"A2", "A/A1", true}, {"A", "B", true}, {"A", "A/A1", true}};
  for (const auto& c : cases) {
    ConsumerSetup t;
    t.consumer->SetCurrentProvider(t.provider.get());
    t.Select().SetItemID(c.selected);
    eventLog.clear();
    IVcDataItem* deleted = t.provider->Items().FindByPath(c.deleted);
    // The item is deleted through the list that holds it, which is reached from the item's own
    // GetItems object.
    auto& list = dynamic_cast<TVcDataItemsList&>(deleted->GetItems()->GetObject());
    // The root list already has management from ConsumerSetup; sublists get it here only when it
    // is missing.
    if (!list.FindExtension<TVcBaseDataItemsListManagement>()) list.CreateExtension<TVcBaseDataItemsListManagement>();
    list.query<IVcDataItemsManagement>()->Delete(deleted->GetIndex());
    EXPECT_EQ(t.Select().Item(), c.kept ? c.selected : "") << c.deleted;
    EXPECT_EQ(eventLog, (std::vector<std::string>{"provider changing 1", "provider changed 1", "changed 1"})) << c.deleted;
  }
}

// Adding an images extension to the root list keeps B selected. Clearing the list frees B, and
// with it the selection, both as an item pointer and as an ID.
TEST_F(Consumer, ASelectionSurvivesAWholeListChangeOnlyWhenItsItemDoes) {
  consumer->SetCurrentProvider(provider.get());
  Select().SetItemID("B");
  provider->Items().CreateExtension<TVcCustomDataItemsImages>().SetImages(reinterpret_cast<TCustomImageList*>(0x1000));
  EXPECT_EQ(Select().GetItem(), provider->Items().FindByPath("B"));
  provider->Items().query<IVcDataItemsManagement>()->Clear();  // frees B
  EXPECT_EQ(Select().GetItem(), nullptr);
  EXPECT_EQ(Select().Item(), "");
}

// A selection set while loading is fixed, so it is kept across a provider change. Once the test
// drops its own reference, switching providers frees the old provider. The item must be let go
// before that happens, and GetItem reads null afterwards.
TEST_F(Consumer, ASelectedItemIsLetGoBeforeItsProviderEnds) {
  owner.loading = true;
  Select().SetItemID("A2");
  consumer->SetCurrentProvider(provider.get());
  owner.loading = false;
  ASSERT_EQ(Select().Item(), "A2");
  ASSERT_TRUE(Select().IsFixed());  // so it stays when the provider changes
  provider.reset();                 // the consumer holds the only reference now
  Ref<RecordingProvider> second = MakeRef<RecordingProvider>();
  consumer->SetCurrentProvider(second.get());
  EXPECT_EQ(Select().GetItem(), nullptr);
}

// Nothing is written with no provider, with a provider without contexts, or while the provider's
// first context is current. Only a later context is written. A second consumer on the same
// provider reads that text back and ends on that context.
TEST_F(Consumer, TheContextIsWrittenOnlyWhenItIsNotTheProvidersFirst) {
  const auto written = [&] {
    PropertyList properties;
    consumer->WriteProperties(properties);
    return PropertyListToText(properties);
  };
  EXPECT_EQ(written(), "");
  consumer->SetCurrentProvider(provider.get());
  EXPECT_EQ(written(), "");  // a provider without contexts
  provider->AddContexts({"Main", "Alt"});
  Ref<RecordingProvider> withContexts = MakeRef<RecordingProvider>();
  withContexts->AddContexts({"Main", "Alt"});
  // Switching to a provider with contexts selects its first context, Main.
  consumer->SetCurrentProvider(withContexts.get());
  EXPECT_EQ(consumer->Context(), "Main");
  EXPECT_EQ(written(), "");
  consumer->SetContext("Alt");
  EXPECT_EQ(written(), "Context = \"Alt\"\n");
  Ref<TVcDataConsumer> reader = MakeRef<TVcDataConsumer>(&owner, std::initializer_list<int>{2});
  reader->SetCurrentProvider(withContexts.get());
  reader->ReadProperties(PropertyListFromText(written()));
  EXPECT_EQ(reader->Context(), "Alt");
}

// Releasing the last reference unregisters the consumer from its provider, and the log shows just
// one event from the teardown.
TEST_F(Consumer, DestroyingTheConsumerLeavesItsProvider) {
  consumer->SetCurrentProvider(provider.get());
  eventLog.clear();
  consumer.reset();
  EXPECT_EQ(provider->consumerCount(), 0);
  EXPECT_EQ(eventLog, (std::vector<std::string>{"changing 0"}));  // only the changing event stays connected
}

}  // namespace
