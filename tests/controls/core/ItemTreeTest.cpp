/*
 * Tests the data-item tree using a fixture tree in which the same identifiers appear on several
 * levels, so every lookup must choose an item by where it sits. The fixture builds
 * "A(B,C(D)),B(A,D)" into a RecordingProvider's root list before each test. At turns an index path
 * into an item, and ListAt turns one into the list that lookups start from. The tests compare raw
 * pointers, so they check identity rather than equal content. The tests cover path and index-path
 * lookup, recursive identifier search, ancestry, broadcasts to extensions, generated identifiers,
 * and item lifetime in an owning list versus a counting list.
 */
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "DataTestSupport.h"
#include "controls/core/dataprovider/DataItemsExtensions.h"

namespace {

// A(B, C(D)), B(A, D): the same identifiers on several levels.
class ItemTree : public testing::Test {
 protected:
  void SetUp() override { BuildTree(provider->Items(), "A(B,C(D)),B(A,D)"); }

  // Each number picks a position in the list one level down from the previous one, so {0, 1, 0}
  // goes A, then its C, then that C's D.
  IVcDataItem* At(std::vector<int> indexes) { return provider->Items().FindByIndexPath(indexes); }
  IVcDataItems& ListAt(std::vector<int> indexes) {
    // An empty path stands for the root list. Any other path must name an item that has sub-items,
    // because the result of At and of the query is dereferenced with no check.
    return indexes.empty() ? provider->Items() : *At(indexes)->query<IVcDataItems>();
  }

  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
};

TEST_F(ItemTree, PathLookup) {
  // Each case starts a FindByPath on the list at `start` and expects the item at `found`, or
  // nullptr when `found` is empty.
  const struct {
    std::vector<int> start;  // the list the lookup starts on
    const char* path;
    std::vector<int> found;  // empty: none
  } cases[] = {
      {{}, "A", {0}},
      {{}, "A/B", {0, 0}},
      {{}, "A\\C\\D", {0, 1, 0}},
      {{}, "a/c/D", {0, 1, 0}},
      {{}, "A/", {0}},
      {{}, "X/A", {0}},       // a missing element is skipped, the walk stays in the list
      {{}, "A/X/C/D", {0, 1, 0}},
      {{}, "\\A", {0}},       // at the root the empty element is just not found
      {{}, "..\\A", {}},      // no parent above the root
      {{}, "A/B/C", {}},      // B under A has no sub-items
      {{}, "Z", {}},
      {{}, "", {}},
      {{0}, "B", {0, 0}},
      {{0}, "..\\A", {0}},    // from a sub-list: the list that holds its parent
      {{0}, "..\\B", {1}},
      {{0}, "\\B", {1}},      // an empty first element starts at the root
      {{0}, "/A/C/D", {0, 1, 0}},
      {{0, 1}, "../../A", {0}},  // each ".." climbs one level
      {{0, 1}, "..\\D", {}},
      {{1}, "A", {1, 0}},
      {{1}, "../a", {0}},
  };
  for (const auto& c : cases) {
    IVcDataItem* expected = c.found.empty() ? nullptr : At(c.found);
    // The message prints only the depth of the start list, which is enough to tell apart cases
    // that share a path.
    EXPECT_EQ(ListAt(c.start).FindByPath(c.path), expected) << "path " << c.path << " from list " << c.start.size();
  }
}

TEST_F(ItemTree, IdentifierSearchGoesIntoSubItemsFromTheLastItemWhenRecursive) {
  auto* search = provider->query<IVcDataIDSearch>();
  EXPECT_EQ(search->Find("D", false), nullptr);
  // Without recursion, D is not among the root items, so the first call finds nothing. With
  // recursion the search returns B's D at {1, 1} even though A/C/D at {0, 1, 0} comes earlier in
  // tree order.
  EXPECT_EQ(search->Find("D", true), At({1, 1}));  // B's D, not A's C's D
  EXPECT_EQ(search->Find("C", true), At({0, 1}));
  EXPECT_EQ(search->Find("A", true), At({0}));
  EXPECT_EQ(search->Find("Q", true), nullptr);
}

TEST_F(ItemTree, IndexPathsAncestorsAndIndexes) {
  // An empty index path yields nullptr, not the root list, which is why ListAt handles the empty
  // case itself.
  EXPECT_EQ(provider->Items().FindByIndexPath(std::vector<int>{}), nullptr);
  EXPECT_EQ(At({0, 1, 0})->GetID(), "D");
  EXPECT_EQ(At({2}), nullptr);
  EXPECT_EQ(At({0, 0, 0}), nullptr);

  IVcDataItem* a = At({0});
  IVcDataItem* c = At({0, 1});
  IVcDataItem* d = At({0, 1, 0});
  // The second argument limits the check to the direct parent: A is D's grandparent, so the check
  // passes without the limit and fails with it, while C passes either way.
  EXPECT_TRUE(a->IsAncestorOf(d, false));
  EXPECT_FALSE(a->IsAncestorOf(d, true));
  EXPECT_TRUE(c->IsAncestorOf(d, true));
  EXPECT_FALSE(At({1})->IsAncestorOf(d, false));
  EXPECT_FALSE(d->IsAncestorOf(a, false));
  EXPECT_FALSE(a->IsAncestorOf(nullptr, false));

  EXPECT_EQ(c->GetIndex(), 1);
  EXPECT_EQ(At({1, 1})->GetIndex(), 1);
  // An item that is constructed on a list but never appended to it reports index -1.
  auto loose = MakeOwned<TVcBaseDataItem>(provider->Items());
  EXPECT_EQ(loose->GetIndex(), -1);
  // D's sub-list sits two levels down, yet it reports the fixture's provider, so every level of
  // the tree shares the root's provider.
  EXPECT_EQ(d->GetItems()->GetProvider(), static_cast<IVcDataProvider*>(provider.get()));
}

TEST_F(ItemTree, ABroadcastReachesEveryListItemAndExtensionInTreeOrder) {
  // The variable is static so that the local extension classes below can reach it without a
  // capture. It is cleared in case the test body runs more than once in the same process.
  static std::vector<std::string> heard;
  heard.clear();
  class ItemEar : public TVcDataItemAggregatedObject {
   public:
    using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
    std::string_view ClassName() const override { return "ItemEar"; }
    void TreeBroadcast(IVcUnknown*) override { heard.push_back(Item().GetID()); }
  };
  class ListEar : public TVcDataItemsAggregatedObject {
   public:
    using TVcDataItemsAggregatedObject::TVcDataItemsAggregatedObject;
    std::string_view ClassName() const override { return "ListEar"; }
    void TreeBroadcast(IVcUnknown*) override {
      heard.push_back("list of " + (Items().GetParent() ? Items().GetParent()->GetID() : std::string("root")));
    }
  };
  provider->Items().CreateExtension<ListEar>();
  // CreateExtension is a member of the concrete list, so the interface returned by ListAt is cast
  // back to the object behind it.
  dynamic_cast<TVcBaseDataItems&>(ListAt({0, 1}).GetObject()).CreateExtension<ListEar>();
  for (const char* path : {"A", "A/B", "A/C/D", "B/D"}) ItemAt(provider->Items(), path).CreateExtension<ItemEar>();
  provider->Items().Broadcast(nullptr);
  // The expected order puts each list before its items and each item before its sub-items: the
  // root list, A, A's B, C's list, A/C/D, then B/D. Item C and the root-level B have no listener,
  // so they add nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"list of root", "A", "B", "list of C", "D", "D"}));
}

TEST(DataItem, NewIdentifiersAre32UpperCaseHexDigitsOfARandomGuid) {
  Ref<TVcDataItemsList> list = MakeRef<TVcDataItemsList>();
  // The pattern allows 32 uppercase hex digits with no dashes. The fifteenth digit must be 4 and
  // the seventeenth must be 8, 9, A or B, which are the version and variant positions of a random
  // GUID.
  const std::regex pattern("[0-9A-F]{14}4[0-9A-F][89AB][0-9A-F]{15}");
  std::string previous;
  for (int i = 0; i < 20; ++i) {
    const std::string id = MakeOwned<TVcBaseDataItem>(*list)->GetID();
    EXPECT_TRUE(std::regex_match(id, pattern)) << id;
    // Only consecutive identifiers are compared, which is enough to catch a generator that repeats
    // its value.
    EXPECT_NE(id, previous);
    previous = id;
  }
}

// Counts destructor calls through a reference to a counter owned by the test, so that counter must
// outlive the item.
class CountedItem : public TVcBaseDataItem {
 public:
  CountedItem(IVcDataItems& list, int& destroyed) : TVcBaseDataItem(list), destroyed_(destroyed) {}
  ~CountedItem() override { ++destroyed_; }

 private:
  int& destroyed_;
};

TEST(DataItem, ItemsOfAnOwningListAreNotCountedAndEndWithTheList) {
  int destroyed = 0;
  Ref<TVcDataItemsList> list = MakeRef<TVcDataItemsList>();
  list->AppendItemObject(MakeOwned<CountedItem>(*list, destroyed));
  IVcDataItem* item = list->GetItem(0);
  // On an item held by an owning list, AddRef and Release both return -1, meaning the item is not
  // counted. Taking and dropping a Ref therefore leaves the item alive, and only the list's end
  // destroys it.
  EXPECT_EQ(item->AddRef(), -1);
  EXPECT_EQ(item->Release(), -1);
  { const Ref<IVcDataItem> held(item); }
  EXPECT_EQ(destroyed, 0);
  list.reset();
  EXPECT_EQ(destroyed, 1);
}

// A provider's list whose items live by their references; it keeps only
// weak pointers to them.
class CountingList : public TVcBaseDataItems {
 public:
  using TVcBaseDataItems::TVcBaseDataItems;
  std::string_view ClassName() const override { return "CountingList"; }
  // GetItem uses at(), so an index outside the vector throws std::out_of_range instead of reading
  // past the end.
  int GetCount() const override { return static_cast<int>(items_.size()); }
  IVcDataItem* GetItem(int index) const override { return items_.at(index); }
  // The item's ownership is released into a raw pointer. From then on the item's lifetime follows
  // its own references, as the test below checks.
  void AppendItemObject(std::unique_ptr<TVcBaseDataItem> item) override { items_.push_back(item.release()); }

 private:
  std::vector<TVcBaseDataItem*> items_;
};

TEST(DataItem, ItemsOfACountingListLiveByTheirReferencesAndKeepTheListAlive) {
  int destroyed = 0;
  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
  Ref<CountingList> list = MakeRef<CountingList>(provider.get());
  list->AppendItemObject(MakeOwned<CountedItem>(*list, destroyed));
  Ref<IVcDataItem> item(list->GetItem(0));
  // One reference comes from the `list` variable and one from the appended item.
  EXPECT_EQ(list->RefCount(), 2);  // the item holds its list
  const int selections = provider->selections;
  EXPECT_EQ(item->AddRef(), 2);
  // Each AddRef on a counted item makes the provider run one selection. A selectionDepth of zero
  // afterwards shows that the selection was opened and closed in balance.
  EXPECT_EQ(provider->selections, selections + 1);  // asked with no context selected
  EXPECT_EQ(provider->selectionDepth, 0);
  EXPECT_EQ(item->Release(), 1);
  // The list is dropped first, but the item's reference keeps it alive. Only dropping the item
  // ends both, and the item's destructor runs exactly once.
  list.reset();
  item.reset();
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
