/*
 * Tests the management extension of an item list, which adds, clears, deletes and removes items.
 * It announces each change to the provider with a "changing" notice before and a "changed" notice
 * after, each carrying a reason number and an item identifier or '-'. Setting text, an image
 * property or an image list to the value already held announces nothing, and undeletable items
 * raise an error with no notices. The text renderer writes item text at the rectangle's top left,
 * lets items with their own renderer draw themselves, and rejects out-of-range indexes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <vector>

#include "DataTestSupport.h"
#include "controls/core/dataprovider/DataItemExtensions.h"
#include "controls/core/dataprovider/DataItemsExtensions.h"
#include "controls/core/dataprovider/DataItemsRenderer.h"

namespace {

class Undeletable : public TVcBaseDataItem {
 public:
  using TVcBaseDataItem::TVcBaseDataItem;
  // Returning false makes both Delete and Remove throw instead of taking the item out.
  bool IsDeletable() override { return false; }
};

// A provider whose root list holds A (with text "Alpha" and images) and B,
// and has the management and image-list extensions; notices are recorded
// from there on.
struct ManagedTree {
  // Notices are cleared after setup, so each case sees only the notices of its own change.
  ManagedTree() {
    BuildTree(list(), "A,B");
    ItemAt(list(), "A").CreateExtension<TVcDataItemTextImpl>().SetText("Alpha");
    ItemAt(list(), "A").CreateExtension<TVcDataItemImageImpl>();
    list().CreateExtension<TVcBaseDataItemsListManagement>();
    list().CreateExtension<TVcCustomDataItemsImages>();
    provider->notices.clear();
  }
  TVcDataItemsList& list() const { return provider->Items(); }
  // These accessors dereference the query results, so they rely on the extensions created in the
  // constructor.
  IVcDataItemsManagement& management() const { return *list().query<IVcDataItemsManagement>(); }
  IVcDataItemsImages& images() const { return *list().query<IVcDataItemsImages>(); }
  IVcDataItemText& text() const { return *ItemAt(list(), "A").query<IVcDataItemText>(); }
  IVcDataItemImage& image() const { return *ItemAt(list(), "A").query<IVcDataItemImage>(); }

  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
};

TEST(ItemManagement, EachChangeIsAnnouncedBeforeAndAfterWithItsReasonAndItem) {
  TCustomImageList* someImages = reinterpret_cast<TCustomImageList*>(0x1000);
  const struct {
    const char* what;
    std::function<void(ManagedTree&)> change;
    std::vector<std::string> notices;
    const char* ids;  // the root list's identifiers afterwards
  } cases[] = {
      {"add",
       [](ManagedTree& t) {
         // Add takes ownership of the item and returns it; the notices use reason 0 and name the
         // item only after it is added.
         auto item = MakeOwned<TVcBaseDataItem>(t.list());
         item->SetID("N");
         EXPECT_EQ(t.management().Add(std::move(item))->GetID(), "N");
       },
       {"changing 0 -", "changed 0 N"},
       "A B N"},
      {"clear", [](ManagedTree& t) { t.management().Clear(); }, {"changing 3 -", "changed 3 -"}, ""},
      {"delete", [](ManagedTree& t) { t.management().Delete(0); }, {"changing 1 A", "changed 1 -"}, "B"},
      {"delete before the first", [](ManagedTree& t) { t.management().Delete(-1); }, {}, "A B"},
      {"delete past the last", [](ManagedTree& t) { t.management().Delete(2); }, {}, "A B"},
      {"remove",
       [](ManagedTree& t) {
         IVcDataItem* b = t.list().GetItem(1);
         // Remove sets the caller's pointer to null once the item is gone, and the "changed"
         // notice then carries '-'.
         t.management().Remove(b);
         EXPECT_EQ(b, nullptr);
       },
       {"changing 1 B", "changed 1 -"},
       "A"},
      {"remove an item of another list",
       [](ManagedTree& t) {
         Ref<TVcDataItemsList> other = MakeRef<TVcDataItemsList>();
         IVcDataItem* stranger = &AppendItem(*other, "A");
         // An item of another list is left alone: no notices, the pointer is kept, and the root
         // list is unchanged.
         t.management().Remove(stranger);
         EXPECT_NE(stranger, nullptr);
       },
       {},
       "A B"},
      {"same text", [](ManagedTree& t) { t.text().SetText("Alpha"); }, {}, "A B"},
      {"new text", [](ManagedTree& t) { t.text().SetText("alpha"); }, {"changing 2 A", "changed 2 A"}, "A B"},
      {"same image index", [](ManagedTree& t) { t.image().SetImageIndex(0); }, {}, "A B"},
      {"image properties",
       [](ManagedTree& t) {
         // Each setter announces separately, giving three pairs of notices with reason 2.
         t.image().SetImageIndex(4);
         t.image().SetSelectedIndex(5);
         t.image().SetAlignment(TVcDataAlignment::taRightJustify);
       },
       {"changing 2 A", "changed 2 A", "changing 2 A", "changed 2 A", "changing 2 A", "changed 2 A"},
       "A B"},
      {"image lists",
       [=](ManagedTree& t) {
         // The repeated SetImages and SetDisabledImages(nullptr) announce nothing, so two pairs
         // remain, each with reason 3.
         t.images().SetImages(someImages);
         t.images().SetImages(someImages);
         t.images().SetHotImages(someImages);
         t.images().SetDisabledImages(nullptr);
       },
       {"changing 3 -", "changed 3 -", "changing 3 -", "changed 3 -"},
       "A B"},
  };
  for (const auto& c : cases) {
    ManagedTree tree;
    c.change(tree);
    EXPECT_EQ(tree.provider->notices, c.notices) << c.what;
    std::string ids;
    // Joins the identifiers with single spaces to match the ids strings.
    for (int i = 0; i < tree.list().GetCount(); ++i) ids += (i ? " " : "") + tree.list().GetItem(i)->GetID();
    EXPECT_EQ(ids, c.ids) << c.what;
  }
}

TEST(ItemManagement, NewAddsAnItemWithAFreshIdentifier) {
  ManagedTree tree;
  // New appends after A and B, at index 2.
  IVcDataItem* item = tree.management().New();
  EXPECT_EQ(item->GetIndex(), 2);
  // The fresh identifier is 32 upper-case hex digits.
  EXPECT_TRUE(std::regex_match(item->GetID(), std::regex("[0-9A-F]{32}")));
  EXPECT_EQ(tree.provider->notices, (std::vector<std::string>{"changing 0 -", "changed 0 " + item->GetID()}));
}

TEST(ItemManagement, AnItemThatIsNotDeletableStaysAndNothingIsAnnounced) {
  ManagedTree tree;
  // Appended directly rather than through management, so no notices are recorded.
  tree.list().AppendItemObject(MakeOwned<Undeletable>(tree.list()));
  IVcDataItem* kept = tree.list().GetItem(2);
  for (const auto& attempt : std::vector<std::function<void()>>{[&] { tree.management().Delete(2); },
                                                                 [&] { tree.management().Remove(kept); }}) {
    try {
      attempt();
      ADD_FAILURE() << "deleted";
    } catch (const EVcLibDataItems& e) {
      EXPECT_STREQ(e.what(), "Item cannot be deleted");
    }
  }
  // Neither attempt changed the list, and nothing was announced.
  EXPECT_EQ(kept, tree.list().GetItem(2));
  EXPECT_EQ(tree.list().GetCount(), 3);
  EXPECT_TRUE(tree.provider->notices.empty());
}

TEST(ItemRenderer, IndexesOutsideTheListGiveTheBoundsMessage) {
  ManagedTree tree;
  auto& renderer = tree.list().CreateExtension<TVcCustomDataItemsTextRenderer>();
  FakeCanvas canvas;
  // -1 and 2 lie just outside the two items, A and B.
  for (const int index : {-1, 2}) {
    const std::string expected = "List index out of bounds (" + std::to_string(index) + ")";
    try {
      renderer.DrawIndex(canvas, {0, 0, 50, 20}, 0, index);
      ADD_FAILURE() << index;
    } catch (const EVcLibDataItems& e) {
      EXPECT_EQ(e.what(), expected);
    }
    try {
      renderer.MeasureIndex(canvas, index);
      ADD_FAILURE() << index;
    } catch (const EVcLibDataItems& e) {
      EXPECT_EQ(e.what(), expected);
    }
  }
  // An out-of-range index writes nothing.
  EXPECT_TRUE(canvas.written.empty());
}

TEST(ItemRenderer, TextIsWrittenAtTheTopLeftAndItemsThatDrawThemselvesDoSo) {
  class SelfDrawn : public TVcDataItemAggregatedObject, public IVcDataItemRenderer {
   public:
    using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
    std::string_view ClassName() const override { return "SelfDrawn"; }
    void Draw(IVcDataCanvas& canvas, const TVcDataRect& rect, unsigned state) override {
      // Writes at the bottom-right corner and picks its text from the disabled bit, so the test
      // sees both the rectangle and the state passed through.
      canvas.TextRect(rect, rect.right, rect.bottom, state & ddsDisabled ? "grey" : "own");
    }
    TVcDataSize Measure(IVcDataCanvas&) override { return {1, 2}; }
  };
  ManagedTree tree;
  AppendItem(tree.list(), "C").CreateExtension<SelfDrawn>();
  auto* renderer = tree.list().query<IVcDataItemsRenderer>();
  // Until the renderer extension is created, the list answers no renderer.
  ASSERT_EQ(renderer, nullptr);
  tree.list().CreateExtension<TVcCustomDataItemsTextRenderer>();
  renderer = tree.list().query<IVcDataItemsRenderer>();
  FakeCanvas canvas;
  for (int i = 0; i < 3; ++i) renderer->DrawIndex(canvas, {10, 20, 60, 40}, ddsDisabled, i);
  // The rectangle {10, 20, 60, 40} gives origin 10,20 and size 50x20. B has no text extension, so
  // its fallback message is written.
  EXPECT_EQ(canvas.written, (std::vector<std::string>{
                                "10,20 in 50x20: Alpha",
                                "10,20 in 50x20: (item does not support the IVcDataItemText interface)",
                                "60,40 in 50x20: grey",
                            }));
  // At 7 pixels a character, "Alpha" is 35 by 13 and the 53-character fallback message is 371
  // wide; the self-drawn item gives its own 1 by 2.
  EXPECT_EQ(renderer->MeasureIndex(canvas, 0), (TVcDataSize{35, 13}));
  EXPECT_EQ(renderer->MeasureIndex(canvas, 1), (TVcDataSize{7 * 53, 13}));
  EXPECT_EQ(renderer->MeasureIndex(canvas, 2), (TVcDataSize{1, 2}));
  EXPECT_EQ(renderer->AverageItemSize(canvas), (TVcDataSize{140, 13}));
}

}  // namespace
