/*
 * Tests TVcDataConsumerViewList, the flat list of entries that a consumer with the flat-view
 * service keeps for its provider's tree. The fixture builds kTree, and Connect attaches the
 * provider, sets the expand depth and rebuilds before it records change reasons. The tests check
 * which entries a rebuild, a toggle or an explicit add creates, and how items whose state is zero
 * (from the item or from the selected context) are left out. Further tests cover navigation by
 * entry index, ancestor sibling bits, following the provider's additions and deletions, revealing
 * items, and rooting the view at a selected item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "controls/core/dataprovider/DataConsumer.h"
#include "controls/core/dataprovider/DataItemsExtensions.h"
#include "controls/core/dataprovider/ItemSelect.h"
#include "controls/core/dataprovider/ViewList.h"

namespace {

constexpr char kTree[] = "A(A1(A1a,A1b),A2),B,C(C1(C1a))";

// Hides items through IVcDataItemState.
class Hidden : public TVcDataItemAggregatedObject, public IVcDataItemState {
 public:
  using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
  std::string_view ClassName() const override { return "Hidden"; }
  int GetItemState() override { return 0; }
};

// A context that gives every item the same state, or 0 for one identifier.
class StateContext : public TVcDataContext, public IVcDataContextItemState {
 public:
  StateContext(TVcBaseDataContexts* contexts, int state, std::string hidden)
      : TVcDataContext(contexts, "States"), state_(state), hidden_(std::move(hidden)) {}
  // Gives the item named `hidden_` state 0 and every other item `state_`, so one context both
  // hides an item and decides how far the items' own states are consulted.
  int GetItemState(IVcDataItem& item) override { return item.GetID() == hidden_ ? 0 : state_; }

 private:
  int state_;
  std::string hidden_;
};

// A provider with the tree above; a consumer with the flat-view service
// whose view list follows it.
class ViewList : public testing::Test {
 protected:
  void SetUp() override { BuildTree(provider->Items(), kTree); }

  // The change recorder is installed only after the first rebuild, so `changes` starts empty and
  // records only what the test itself triggers.
  TVcDataConsumerViewList& Connect(int depth = 0) {
    consumer->SetCurrentProvider(provider.get());
    auto& view = View();
    view.SetRebuildExpandDepth(depth);
    view.Rebuild();
    consumer->OnChanged = [this](int reason) { changes.push_back(reason); };
    return view;
  }
  TVcDataConsumerViewList& View() { return *consumer->FindExtension<TVcDataConsumerViewList>(); }
  TVcBaseDataItem& Item(std::string_view path) { return ItemAt(provider->Items(), path); }
  // Creates the list-management extension on first use only, then reaches its Add and Delete
  // through the interface.
  IVcDataItemsManagement& ManagementOf(TVcBaseDataItems& list) {
    if (!list.FindExtension<TVcBaseDataItemsListManagement>())
      list.CreateExtension<TVcBaseDataItemsListManagement>();
    return *list.query<IVcDataItemsManagement>();
  }
  void AddItem(TVcBaseDataItems& list, const std::string& id) {
    auto item = MakeOwned<TVcBaseDataItem>(list);
    item->SetID(id);
    ManagementOf(list).Add(std::move(item));
  }
  void DeleteItem(std::string_view path) {
    TVcBaseDataItem& item = Item(path);
    // Deletes through the list that holds the item, by the item's index in that list, so the view
    // must learn of the deletion from the provider.
    ManagementOf(dynamic_cast<TVcBaseDataItems&>(item.GetItems()->GetObject())).Delete(item.GetIndex());
  }

  FakeOwner owner;
  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
  // Asking for the flat-view service when the consumer is created gives it the view-list extension
  // that View() looks up.
  Ref<TVcDataConsumer> consumer = MakeRef<TVcDataConsumer>(&owner, std::initializer_list<int>{kFlatViewService});
  std::vector<int> changes;
};

TEST_F(ViewList, RebuildEntersTheRootItemsAndTheLevelsBelowThemToTheRebuildDepth) {
  const struct {
    int depth;
    const char* view;
  } cases[] = {
      {0, "A+ B C+"},
      {1, "A- .A1+ .A2 B C- .C1+"},
      {2, "A- .A1- ..A1a ..A1b .A2 B C- .C1- ..C1a"},
      {-1, "A- .A1- ..A1a ..A1b .A2 B C- .C1- ..C1a"},  // no limit
  };
  for (const auto& c : cases) {
    auto& view = Connect(c.depth);
    EXPECT_EQ(ViewText(view), c.view) << c.depth;
  }
  // After the depth -1 case, entry 0 (A) is expanded, has a sub-list, and has children.
  EXPECT_EQ(View().EntryState(0), 0x00000000u | TVcDataConsumerViewList::kExpanded |
                                      TVcDataConsumerViewList::kHasItemList | TVcDataConsumerViewList::kHasChildren);
  EXPECT_EQ(View().EntryState(2), 2u);
  changes.clear();
  View().Rebuild();
  // A rebuild announces exactly one ccrView, even when nothing in the view differs.
  EXPECT_EQ(changes, std::vector<int>{ccrView});
  EXPECT_EQ(provider->selectionDepth, 0);
}

TEST_F(ViewList, WithoutAProviderTheViewStaysEmptyAndARebuildStillAnnouncesAChange) {
  auto& view = consumer->CreateExtension<TVcDataConsumerViewList>();
  consumer->ExtensionAdded(view);
  consumer->OnChanged = [this](int reason) { changes.push_back(reason); };
  view.Rebuild();
  EXPECT_EQ(view.Count(), 0);
  EXPECT_EQ(changes, std::vector<int>{ccrView});
}

TEST_F(ViewList, ToggleOpensOneLevelAndClosesTheWholeSubtree) {
  auto& view = Connect(0);
  view.ToggleExpanded(0);
  // Opening A enters only its direct children, so A1 stays collapsed. Closing A then removes A1's
  // open subtree too.
  EXPECT_EQ(ViewText(view), "A- .A1+ .A2 B C+");
  view.ToggleExpanded(1);
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1a ..A1b .A2 B C+");
  view.ToggleExpanded(0);
  EXPECT_EQ(ViewText(view), "A+ B C+");
  EXPECT_EQ(changes, (std::vector<int>{ccrView, ccrView, ccrView}));
  view.ToggleExpanded(1);  // B has no children
  view.ToggleExpanded(7);  // no such entry
  EXPECT_EQ(ViewText(view), "A+ B C+");
  // Toggling an entry without children, or an index past the end, changes nothing and announces
  // nothing.
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ViewList, ItemsWhoseStateIsZeroAreLeftOut) {
  Item("A/A1/A1a").CreateExtension<Hidden>();
  Item("B").CreateExtension<Hidden>();
  Item("C/C1/C1a").CreateExtension<Hidden>();
  auto& view = Connect(2);
  // The hidden items and their subtrees are left out. C1 stays marked expanded although its only
  // child is hidden.
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1b .A2 C- .C1-");
  // Entry 5 is C1. Opening and closing it again must not bring the hidden C1a back.
  view.ToggleExpanded(5);
  view.ToggleExpanded(5);
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1b .A2 C- .C1-");
  view.AddUnderParent(-1, Item("B"));
  view.InsertEntry(0, -1, Item("B"));
  view.AddItem(-1, Item("B"), 0);
  // Neither AddUnderParent, InsertEntry nor AddItem enters the hidden B, so the six entries stay.
  EXPECT_EQ(view.Count(), 6);
}

TEST_F(ViewList, TheSelectedContextDecidesBeforeTheItemsThemselves) {
  const struct {
    int state;
    const char* view;
  } cases[] = {
      {3, "A- .A1- ..A1b .A2 C- .C1- ..C1a"},  // 2 and 3 let the items answer
      {2, "A- .A1- ..A1b .A2 C- .C1- ..C1a"},
      {1, "A- .A1- ..A1a ..A1b .A2 C- .C1- ..C1a"},  // the items are not asked
  };
  for (const auto& c : cases) {
    // Each case builds a fresh provider with one context, then switches the consumer to it and
    // rebuilds at depth 2.
    Ref<RecordingProvider> withContext = MakeRef<RecordingProvider>();
    BuildTree(withContext->Items(), kTree);
    ItemAt(withContext->Items(), "A/A1/A1a").CreateExtension<Hidden>();
    TVcDataContexts& contexts = withContext->AddContexts({});
    contexts.AddContext(*MakeRef<StateContext>(&contexts, c.state, "B"));
    consumer->SetCurrentProvider(withContext.get());
    View().SetRebuildExpandDepth(2);
    View().Rebuild();
    EXPECT_EQ(ViewText(View()), c.view) << c.state;
  }
}

TEST_F(ViewList, NavigationOverAThreeLevelView) {
  auto& view = Connect(2);
  // 0 A, 1 A1, 2 A1a, 3 A1b, 4 A2, 5 B, 6 C, 7 C1, 8 C1a
  const struct {
    int index, parent, next;
  } family[] = {{0, -1, 5}, {1, 0, 4}, {2, 1, 3}, {3, 1, -1}, {4, 0, -1},
                {5, -1, 6}, {6, -1, -1}, {7, 6, -1}, {8, 7, -1}, {9, -1, -1}, {-1, -1, -1}};
  for (const auto& f : family) {
    EXPECT_EQ(view.ParentIndex(f.index), f.parent) << f.index;
    EXPECT_EQ(view.NextSiblingIndex(f.index), f.next) << f.index;
  }
  const struct {
    int index, n, child;
  } children[] = {{-1, 0, 0}, {-1, 1, 5}, {-1, 2, 6}, {-1, 3, -1}, {0, 0, 1}, {0, 1, 4}, {1, 1, 3},
                  {5, 0, -1},  // B has no children: the next entry is its sibling
                  {8, 0, -1}, {9, 0, -1}, {-2, 0, -1}};
  for (const auto& c : children) EXPECT_EQ(view.ChildIndex(c.index, c.n), c.child) << c.index << "/" << c.n;
  const struct {
    const char* id;
    int position;
  } positions[] = {{"A", 0}, {"b", 1}, {"C", 2}, {"A2", 1}, {"A1b", 1}, {"C1a", 0}, {"Q", -1}};
  for (const auto& p : positions) EXPECT_EQ(view.SiblingPositionOfID(p.id), p.position) << p.id;

  for (int i = 0; i < view.Count(); ++i) {
    ASSERT_NE(view.EntryItem(i), nullptr);
    EXPECT_EQ(view.EntryItem(i)->GetID(), view.EntryID(i));
  }
  EXPECT_EQ(view.EntryItem(9), nullptr);
  EXPECT_EQ(view.ParentItem(4), &Item("A"));
  EXPECT_EQ(view.ParentItem(0), nullptr);
  EXPECT_EQ(view.NextSiblingItem(0), &Item("B"));
  // A null item stands for the root level. In ChildItem(0, 0), the literal 0 is an exact int
  // match, so 0 means entry 0 (A) rather than a null item.
  EXPECT_EQ(view.ChildItem(nullptr, 2), &Item("C"));
  EXPECT_EQ(view.ChildItem(&Item("A"), 1), &Item("A/A2"));
  EXPECT_EQ(view.ChildItem(0, 0), &Item("A/A1"));
  EXPECT_EQ(view.IndexOfItem(Item("C/C1")), 7);
  EXPECT_EQ(view.SiblingPositionOfItem(Item("C")), 2);
  EXPECT_EQ(view.EntryLevel(8), 2);
  EXPECT_EQ(provider->selectionDepth, 0);
}

TEST_F(ViewList, AncestorSiblingBitsTellWhichAncestorsHaveLaterSiblings) {
  auto& view = Connect(2);
  const struct {
    int index;
    std::vector<std::uint32_t> bits;
  } cases[] = {{0, {}}, {5, {}}, {1, {0b1}}, {4, {0b1}}, {2, {0b11}}, {3, {0b11}}, {7, {0b0}}, {8, {0b00}}, {9, {}}};
  // Each entry has one bit per ancestor, set when that ancestor has a later sibling. A1a's bits
  // 0b11 mean both A (followed by B) and A1 (followed by A2) do, while C1's bit is 0 because C is
  // last. Root entries get no words.
  for (const auto& c : cases) EXPECT_EQ(view.AncestorSiblingBits(c.index), c.bits) << c.index;
}

TEST_F(ViewList, AncestorSiblingBitsOfDeepEntriesFillWholeWords) {
  Ref<RecordingProvider> deep = MakeRef<RecordingProvider>();
  std::string tree;
  // Builds a 34-level chain L0 to L33 followed by a root sibling Z, so only L0 has a later
  // sibling.
  for (int level = 0; level < 34; ++level) tree += "L" + std::to_string(level) + "(";
  tree += std::string(34, ')') + ",Z";
  BuildTree(deep->Items(), tree);
  consumer->SetCurrentProvider(deep.get());
  View().SetRebuildExpandDepth(-1);
  View().Rebuild();
  ASSERT_EQ(View().EntryLevel(33), 33);
  // Level 33 has 33 ancestors and needs two 32-bit words. Bit i of word i/32 stands for the
  // ancestor on level i, so only bit 0 of the first word, for L0, is set.
  EXPECT_EQ(View().AncestorSiblingBits(33), (std::vector<std::uint32_t>{0b1, 0}));
}

TEST_F(ViewList, EntriesAreAddedUnderTheirParentWithTheParentsFlags) {
  auto& view = Connect(1);  // A- .A1+ .A2 B C- .C1+
  Ref<TVcDataItemsList> loose = MakeRef<TVcDataItemsList>();
  BuildTree(*loose, "N(N1),M,P(),Q");
  // The last argument is how many levels below the item are entered. Adding N under entry 0 with 1
  // also enters N1, while M with 0 comes alone. Parent -1 appends at the root level.
  view.AddItem(0, ItemAt(*loose, "N"), 1);
  EXPECT_EQ(ViewText(view), "A- .A1+ .A2 .N- ..N1 B C- .C1+");
  view.AddItem(-1, ItemAt(*loose, "M"), 0);
  EXPECT_EQ(ViewText(view), "A- .A1+ .A2 .N- ..N1 B C- .C1+ M");
  view.InsertEntry(6, 5, ItemAt(*loose, "P"));
  // Inserting P as entry 6 under entry 5 gives B a child mark. P's own sub-list is empty, and it
  // is shown with '~'.
  EXPECT_EQ(ViewText(view), "A- .A1+ .A2 .N- ..N1 B- .P~ C- .C1+ M");
  view.AddItem(1, ItemAt(*loose, "M"), 0);  // A1 has hidden children: it is opened instead
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1a ..A1b .A2 .N- ..N1 B- .P~ C- .C1+ M");
  view.AddUnderParent(10, ItemAt(*loose, "M"));  // C1 is opened first; M is in the view already
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1a ..A1b .A2 .N- ..N1 B- .P~ C- .C1- ..C1a M");
  view.AddUnderParent(10, ItemAt(*loose, "Q"));
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1a ..A1b .A2 .N- ..N1 B- .P~ C- .C1- ..C1a ..Q M");
  // Flags named in the last argument take their values from the second, so passing 0 clears
  // kExpanded on A, and passing kExpanded as both arguments sets it.
  view.SetEntryFlags(0, 0, TVcDataConsumerViewList::kExpanded);
  EXPECT_EQ(ViewText(view).substr(0, 3), "A+ ");
}

TEST_F(ViewList, DeletingTheLastVisibleChildClearsTheParentsChildFlags) {
  auto& view = Connect(2);  // A- .A1- ..A1a ..A1b .A2 B C- .C1- ..C1a
  view.DeleteEntry(8);
  // Removing C1a, C1's only visible child, changes C1's mark from '-' to '~'.
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1a ..A1b .A2 B C- .C1~");
  view.DeleteEntry(2);
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1b .A2 B C- .C1~");
  view.DeleteEntry(0);  // with its whole subtree
  EXPECT_EQ(ViewText(view), "B C- .C1~");
  // After the deletions, entry 2 is C1 and index 5 is past the end, so neither call changes the
  // view.
  view.CollapseEntry(2);
  view.DeleteEntry(5);
  EXPECT_EQ(ViewText(view), "B C- .C1~");
}

TEST_F(ViewList, TheViewFollowsItemsAddedAndDeletedByTheProvider) {
  auto& view = Connect(1);  // A- .A1+ .A2 B C- .C1+
  // Each addition made through the provider's list management appears at its place in the view
  // without a rebuild. An item under a collapsed parent adds no entry.
  AddItem(provider->Items(), "D");
  AddItem(SubItemsOf(Item("A")), "A3");
  AddItem(SubItemsOf(Item("A/A1")), "A1c");  // its parent is collapsed
  EXPECT_EQ(ViewText(view), "A- .A1+ .A2 .A3 B C- .C1+ D");
  AddItem(SubItemsOf(Item("B")), "B1");  // B gets its first child
  EXPECT_EQ(ViewText(view), "A- .A1+ .A2 .A3 B+ C- .C1+ D");
  DeleteItem("A/A2");
  // Deleting C removes its entry and every entry below it.
  DeleteItem("C");
  EXPECT_EQ(ViewText(view), "A- .A1+ .A3 B+ D");
  view.SetExpandParentOnNewItem(true);
  // With SetExpandParentOnNewItem set, an addition under collapsed A1 opens it and enters all of
  // A1's children, including the earlier A1c.
  AddItem(SubItemsOf(Item("A/A1")), "A1d");
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1a ..A1b ..A1c ..A1d .A3 B+ D");
  AddItem(SubItemsOf(Item("A/A1/A1a")), "deep");  // A1a had no entry flags for children
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1a- ...deep ..A1b ..A1c ..A1d .A3 B+ D");
  EXPECT_EQ(provider->selectionDepth, 0);
}

TEST_F(ViewList, ANewItemBelowEntriesNotInTheViewRevealsItsParentWhenAsked) {
  auto& view = Connect(0);  // A+ B C+
  view.SetExpandParentOnNewItem(true);
  AddItem(SubItemsOf(Item("C/C1")), "C1b");
  // Neither C nor C1 was open, so both are opened to show the new item. A stays collapsed.
  EXPECT_EQ(ViewText(view), "A+ B C- .C1- ..C1a ..C1b");
  view.RevealItem(Item("A/A1/A1b"));
  // Revealing A1b opens A and A1 and enters each level fully, so A2 appears as well.
  EXPECT_EQ(ViewText(view), "A- .A1- ..A1a ..A1b .A2 B C- .C1- ..C1a ..C1b");
}

TEST_F(ViewList, RevealingBelowAnExpandedEntryThatLacksTheItemIsOutOfSync) {
  auto& view = Connect(0);
  // Marking A expanded without entering its children leaves the view disagreeing with the tree.
  // RevealItem then finds no A1 under an expanded A and throws instead of guessing.
  view.SetEntryFlags(0, TVcDataConsumerViewList::kExpanded, TVcDataConsumerViewList::kExpanded);
  try {
    view.RevealItem(Item("A/A1"));
    FAIL();
  } catch (const EVcLibDataConsumer& e) {
    EXPECT_STREQ(e.what(), "ViewList out of sync");
  }
}

TEST_F(ViewList, ASelectedItemBecomesTheRootOfTheView) {
  auto& view = Connect(0);
  auto& select = consumer->CreateExtension<TVcDataConsumerItemSelect>();
  select.SetItemID("A");
  // Selecting A makes A's children the root entries, and an item added under A joins them.
  // Selecting B, which has no children, empties the view.
  EXPECT_EQ(ViewText(view), "A1+ A2");
  EXPECT_EQ(view.EntryItem(1), &Item("A/A2"));
  AddItem(SubItemsOf(Item("A")), "A3");
  EXPECT_EQ(ViewText(view), "A1+ A2 A3");
  select.SetItemID("B");
  EXPECT_EQ(ViewText(view), "");
}

TEST_F(ViewList, TheLevelIndentIsAPropertyChange) {
  auto& view = Connect(0);
  EXPECT_EQ(view.GetLevelIndent(), 16);
  view.SetLevelIndent(16);
  view.SetLevelIndent(20);
  // The indent starts at 16. Setting it to the same value announces nothing, and a real change
  // announces one ccrExtensionProperty, not ccrView.
  EXPECT_EQ(changes, std::vector<int>{ccrExtensionProperty});
  EXPECT_FALSE(view.IsFixed());
}

}  // namespace
