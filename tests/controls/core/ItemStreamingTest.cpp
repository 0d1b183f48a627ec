/*
 * Tests writing item lists as property text and reading them back. A tree with captions, image
 * settings, a renderer extension and unregistered local classes is written, compared with a
 * fixture file, read into a new provider and written again identically. Unregistered items and
 * extensions are left out. Other cases check the error for each kind of malformed input, that
 * property names match in any case, and that reading an extension already present updates it.
 * Objects with nothing streamable write no such property, and SubItems of another class replace an
 * item's sub-item list while those of the same class join it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DataTestSupport.h"
#include "controls/core/dataprovider/DataClass.h"
#include "controls/core/dataprovider/DataClassOf.h"
#include "controls/core/dataprovider/DataItemExtensions.h"
#include "controls/core/dataprovider/DataItemsExtensions.h"
#include "controls/core/dataprovider/DataItemsRenderer.h"

namespace {

// Classes that are not registered, so never streamed.
class LocalItem : public TVcBaseDataItem {
 public:
  using TVcBaseDataItem::TVcBaseDataItem;
  std::string_view ClassName() const override { return "LocalItem"; }
};
class LocalItemExtension : public TVcDataItemAggregatedObject {
 public:
  using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
  std::string_view ClassName() const override { return "LocalItemExtension"; }
};
class LocalListExtension : public TVcDataItemsAggregatedObject {
 public:
  using TVcDataItemsAggregatedObject::TVcDataItemsAggregatedObject;
  std::string_view ClassName() const override { return "LocalListExtension"; }
};

// A registered item-list class of its own, for sub-item lists of another class.
class OtherItemsList : public TVcDataItemsList {
 public:
  static constexpr std::string_view kClassName = "OtherItemsList";
  using TVcDataItemsList::TVcDataItemsList;
  std::string_view ClassName() const override { return kClassName; }
};

std::string ReadFixture(const char* name) {
  // CONTROLS_CORE_TEST_DATA is the directory of test files. Binary mode keeps line endings as
  // stored, so the comparison is byte for byte. A file that cannot be opened gives an empty
  // string, which the test asserts against.
  std::ifstream in(std::string(CONTROLS_CORE_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TreeText(const TVcBaseDataItems& list) {
  PropertyList properties;
  list.WriteProperties(properties);
  return PropertyListToText(properties);
}

void ReadTreeText(TVcBaseDataItems& list, const std::string& text) { list.ReadProperties(PropertyListFromText(text)); }

// Assumes the item at path has a text extension, since the query result is dereferenced.
std::string Caption(TVcBaseDataItems& list, std::string_view path) {
  return ItemAt(list, path).query<IVcDataItemText>()->GetText();
}

void SetCaption(TVcBaseDataItem& item, const std::string& caption) {
  // Call once per item: as the extension tests show, a second CreateExtension of the same class
  // throws.
  item.CreateExtension<TVcDataItemTextImpl>().SetText(caption);
}

TEST(ItemStreaming, AnItemTreeIsWrittenAsTheFixtureAndReadBackEqual) {
  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
  TVcDataItemsList& root = provider->Items();
  root.CreateExtension<TVcCustomDataItemsImages>();
  root.CreateExtension<TVcCustomDataItemsTextRenderer>();
  root.CreateExtension<LocalListExtension>();
  // "C()" gives C an empty sub-item list, which the read-back checks expect to survive.
  BuildTree(root, "A(A1,A2),B,C()");
  SetCaption(ItemAt(root, "A"), "Alpha");
  auto& image = ItemAt(root, "A").CreateExtension<TVcDataItemImageImpl>();
  image.SetAlignment(TVcDataAlignment::taCenter);
  image.SetImageIndex(2);
  image.SetSelectedIndex(-1);
  SetCaption(ItemAt(root, "A/A1"), "Alpha one");
  // Quotes and backslashes must survive escaping in the written text.
  SetCaption(ItemAt(root, "A/A2"), "Quote \"x\" and back\\slash");
  SetCaption(ItemAt(root, "B"), "Béta");
  ItemAt(root, "B").CreateExtension<LocalItemExtension>();
  ItemAt(root, "C").CreateExtension<TVcDataItemImageImpl>();  // all defaults: no properties
  // LocalItem's class is unregistered, so it is kept in root but not written.
  auto local = MakeOwned<LocalItem>(root);
  local->SetID("L");
  root.AppendItemObject(std::move(local));

  const std::string fixture = ReadFixture("item_tree.txt");
  ASSERT_FALSE(fixture.empty());
  EXPECT_EQ(TreeText(root), fixture);

  Ref<RecordingProvider> reader = MakeRef<RecordingProvider>();
  TVcDataItemsList& copy = reader->Items();
  ReadTreeText(copy, fixture);
  EXPECT_EQ(TreeText(copy), fixture);
  // Three items, not four, because LocalItem was not written.
  EXPECT_EQ(copy.GetCount(), 3);
  // The lower-case path still finds A/A2.
  EXPECT_EQ(Caption(copy, "a/a2"), "Quote \"x\" and back\\slash");
  EXPECT_EQ(Caption(copy, "B"), "Béta");
  auto* readImage = ItemAt(copy, "A").query<IVcDataItemImage>();
  ASSERT_NE(readImage, nullptr);
  EXPECT_EQ(readImage->GetAlignment(), TVcDataAlignment::taCenter);
  EXPECT_EQ(readImage->GetImageIndex(), 2);
  EXPECT_EQ(readImage->GetSelectedIndex(), -1);
  auto* emptySubItems = ItemAt(copy, "C").query<IVcDataItems>();
  ASSERT_NE(emptySubItems, nullptr);
  EXPECT_EQ(emptySubItems->GetCount(), 0);
  auto* subItems = ItemAt(copy, "A").query<IVcDataItems>();
  // Sub-items read back are tied to their item and to the provider that read them.
  EXPECT_EQ(subItems->GetParent(), static_cast<IVcDataItem*>(&ItemAt(copy, "A")));
  EXPECT_EQ(subItems->GetProvider(), static_cast<IVcDataProvider*>(reader.get()));
  // The renderer extension is registered, so it is written and recreated on reading.
  EXPECT_NE(copy.FindExtension<TVcCustomDataItemsTextRenderer>(), nullptr);
}

TEST(ItemStreaming, WhatCannotBeReadIsRefusedWithItsMessage) {
  // ClassName must be the first property of each object: the case with ID before it fails as
  // missing. A registered class of the wrong kind is "Invalid class type", and an unknown name,
  // including one in the wrong case, is "not found".
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"Items = \"A\"", "Expected collection"},
      {"Extensions = 5", "Expected collection"},
      {"Items = [ { ClassName = \"TVcBaseDataItem\" SubItems = \"x\" } ]", "Expected collection"},
      {"Items = [ { } ]", "Missing ClassName property"},
      {"Items = [ { ID = \"A\" ClassName = \"TVcBaseDataItem\" } ]", "Missing ClassName property"},
      {"Extensions = [ { Caption = \"x\" } ]", "Missing ClassName property"},
      {"Items = [ { ClassName = \"TVcBaseDataItem\" SubItems = [ { Items = [] } ] } ]", "Missing ClassName property"},
      {"Items = [ { ClassName = \"TVcDataItemTextImpl\" } ]", "Invalid class type"},
      {"Items = [ { ClassName = \"TVcBaseDataItem\" Extensions = [ { ClassName = \"TVcBaseDataItem\" } ] } ]",
       "Invalid class type"},
      {"Extensions = [ { ClassName = \"TVcDataItemTextImpl\" } ]", "Invalid class type"},
      {"Items = [ { ClassName = \"TVcBaseDataItem\" SubItems = [ { ClassName = \"TVcBaseDataItem\" } ] } ]",
       "Invalid class type"},
      {"Items = [ { ClassName = \"TVcDataConsumer\" } ]", "Invalid class type"},
      {"Items = [ { ClassName = \"Nowhere\" } ]", "Class Nowhere not found"},
      {"Items = [ { ClassName = \"tvcbasedataitem\" } ]", "Class tvcbasedataitem not found"},
      {"Items = [ { ClassName = \"TVcBaseDataItem\" Colour = 3 } ]", "Property Colour does not exist"},
      {"Items = [ { ClassName = \"TVcBaseDataItem\" ID = 3 } ]", "Invalid value of property ID"},
      {"Items = [ { ClassName = \"TVcBaseDataItem\" Extensions = [ { ClassName = \"TVcDataItemImageImpl\" "
       "Alignment = taMiddle } ] } ]",
       "Invalid value of property Alignment"},
  };
  // Each case reads into a new empty list and expects an EPropertyReadError with its message.
  for (const auto& c : cases) {
    Ref<TVcDataItemsList> list = MakeRef<TVcDataItemsList>();
    try {
      ReadTreeText(*list, c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EPropertyReadError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(ItemStreaming, TheClassNamePropertyMatchesInAnyCase) {
  Ref<TVcDataItemsList> list = MakeRef<TVcDataItemsList>();
  // CLASSNAME and id are written in a different case and still match, while the class name value
  // must match exactly.
  ReadTreeText(*list, "Items = [ { CLASSNAME = \"TVcBaseDataItem\" id = \"Q\" } ]");
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetItem(0)->GetID(), "Q");
}

TEST(ItemStreaming, ReadingAnExtensionThatIsThereUpdatesIt) {
  Ref<TVcDataItemsList> list = MakeRef<TVcDataItemsList>();
  TVcBaseDataItem& item = AppendItem(*list, "A");
  SetCaption(item, "old");
  // Reading an extension of a class the item already has updates that extension rather than being
  // refused or adding a second.
  item.ReadProperties(PropertyListFromText(
      "Extensions = [ { ClassName = \"TVcDataItemTextImpl\" Caption = \"new\" } ]"));
  EXPECT_EQ(item.ExtensionCount(), 1);
  EXPECT_EQ(item.query<IVcDataItemText>()->GetText(), "new");
}

TEST(ItemStreaming, ObjectsWithoutStreamableExtensionsOrItemsWriteNoSuchProperty) {
  Ref<TVcDataItemsList> list = MakeRef<TVcDataItemsList>();
  list->CreateExtension<LocalListExtension>();
  // A list whose only extension is unregistered and which has no items writes empty text.
  EXPECT_EQ(TreeText(*list), "");
  TVcBaseDataItem& item = AppendItem(*list, "A");
  item.CreateExtension<LocalItemExtension>();
  PropertyList properties;
  item.WriteProperties(properties);
  // Only the ID is written: the unregistered extension adds no Extensions property.
  EXPECT_EQ(PropertyListToText(properties), "ID = \"A\"\n");
}

TEST(ItemStreaming, SubItemsOfAnotherClassReplaceTheListAndOfTheSameClassJoinIt) {
  // Registers OtherItemsList with the class registry so its name can be read.
  DataClasses().Register(DataClassOf<OtherItemsList>());
  Ref<TVcDataItemsList> list = MakeRef<TVcDataItemsList>();
  BuildTree(*list, "A(X)");
  TVcBaseDataItem& a = ItemAt(*list, "A");
  const auto readSubItems = [&](const char* cls, const char* id) {
    a.ReadProperties(PropertyListFromText(std::string("SubItems = [ { ClassName = \"") + cls +
                                          "\" Items = [ { ClassName = \"TVcBaseDataItem\" ID = \"" + id + "\" } ] } ]"));
  };
  // Same class as A's current list, so Y is appended after X.
  readSubItems("TVcDataItemsList", "Y");
  // Passing the expected text through PropertyListFromText and PropertyListToText puts it in the
  // writer's layout.
  EXPECT_EQ(TreeText(*list),
            PropertyListToText(PropertyListFromText(
                "Items = [ { ClassName = \"TVcBaseDataItem\" ID = \"A\" SubItems = [ { ClassName = \"TVcDataItemsList\" "
                "Items = [ { ClassName = \"TVcBaseDataItem\" ID = \"X\" } { ClassName = \"TVcBaseDataItem\" ID = \"Y\" } ] "
                "} ] } ]")));
  // Another class replaces A's list, leaving only Z, and A remains its parent.
  readSubItems("OtherItemsList", "Z");
  auto* subItems = a.query<IVcDataItems>();
  ASSERT_NE(subItems, nullptr);
  EXPECT_EQ(subItems->GetObject().ClassName(), "OtherItemsList");
  ASSERT_EQ(subItems->GetCount(), 1);
  EXPECT_EQ(subItems->GetItem(0)->GetID(), "Z");
  EXPECT_EQ(subItems->GetParent(), static_cast<IVcDataItem*>(&a));
}

}  // namespace
