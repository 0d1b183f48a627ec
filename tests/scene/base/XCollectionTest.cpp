/*
 * Tests TXCollection through four item classes. Each class has a class object of type
 * TXCollectionItemClassOf with a Meta struct that supplies its display name, description,
 * uniqueness and which collections it accepts. Items made by a class's Create join the collection
 * passed in and leave it when deleted. CanAdd weighs uniqueness along the class hierarchy together
 * with the item class's acceptance of the collection. The fixture registers the classes so that
 * ReadContents can find them by name. The tests cover name paths, the binary stream, round trips,
 * read errors and Assign.
 */
#include "scene/base/XCollection.h"

#include <gtest/gtest.h>

#include "SceneBaseTestSupport.h"
#include "scene/base/Component.h"

namespace {

// Counts calls to Loaded so the round-trip test can see that Loaded on the collection reaches its
// items.
class TTestBehaviour : public TXCollectionItem {
 public:
  // Meta overrides answer on the class object, so they can be queried without an instance.
  struct Meta : TXCollectionItemClass {
    using TXCollectionItemClass::TXCollectionItemClass;
    std::string DisplayName() const override { return "Test behaviour"; }
  };
  static const TXCollectionItemClass& Class() {
    // A function-local static builds one class object on first use; the parent pointer links it
    // into the class hierarchy.
    static const TXCollectionItemClassOf<TTestBehaviour, Meta> c("TTestBehaviour", &TXCollectionItem::Class());
    return c;
  }
  // Returns the per-class object so checks made on an instance see its dynamic class.
  const TXCollectionItemClass& ClassType() const override { return Class(); }

  void Loaded() override { ++loaded; }
  int loaded = 0;
};

class TTestUnique : public TXCollectionItem {
 public:
  struct Meta : TXCollectionItemClass {
    using TXCollectionItemClass::TXCollectionItemClass;
    std::string DisplayName() const override { return "Unique"; }
    bool IsUniqueItem() const override { return true; }
  };
  static const TXCollectionItemClass& Class() {
    static const TXCollectionItemClassOf<TTestUnique, Meta> c("TTestUnique", &TXCollectionItem::Class());
    return c;
  }
  const TXCollectionItemClass& ClassType() const override { return Class(); }
};

// Inherits the class functions of its parent, uniqueness included.
class TTestUniqueChild : public TTestUnique {
 public:
  static const TXCollectionItemClass& Class() {
    // Reuses TTestUnique::Meta, so IsUniqueItem stays true, and names TTestUnique as its parent
    // class.
    static const TXCollectionItemClassOf<TTestUniqueChild, TTestUnique::Meta> c("TTestUniqueChild",
                                                                               &TTestUnique::Class());
    return c;
  }
  const TXCollectionItemClass& ClassType() const override { return Class(); }
};

// Descends from a unique class without being unique itself.
class TTestPlainChild : public TTestUnique {
 public:
  struct Meta : TTestUnique::Meta {
    using TTestUnique::Meta::Meta;
    // Turns uniqueness back off while the class parent is still TTestUnique.
    bool IsUniqueItem() const override { return false; }
  };
  static const TXCollectionItemClass& Class() {
    static const TXCollectionItemClassOf<TTestPlainChild, Meta> c("TTestPlainChild", &TTestUnique::Class());
    return c;
  }
  const TXCollectionItemClass& ClassType() const override { return Class(); }
};

class TTestPicky : public TXCollectionItem {
 public:
  struct Meta : TXCollectionItemClass {
    using TXCollectionItemClass::TXCollectionItemClass;
    std::string DisplayName() const override { return "Picky"; }
    std::string DisplayDescription() const override { return "Never joins"; }
    // Rejecting every collection makes CanAdd false and makes Create throw.
    bool AcceptsCollection(const TXCollection&) const override { return false; }
  };
  static const TXCollectionItemClass& Class() {
    static const TXCollectionItemClassOf<TTestPicky, Meta> c("TTestPicky", &TXCollectionItem::Class());
    return c;
  }
  const TXCollectionItemClass& ClassType() const override { return Class(); }
};

class TOtherCollection : public TXCollection {
 public:
  static const TClass& Class() {
    // A distinct collection class, used to show that Assign refuses a source of another class.
    static const TClass c("TOtherCollection", &TXCollection::Class());
    return c;
  }
  const TClass& ClassType() const override { return Class(); }
  using TXCollection::TXCollection;
};

class XCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TTestPlainChild is not registered; it is only passed to CanAdd.
    for (const TXCollectionItemClass* c :
         {&TTestBehaviour::Class(), &TTestUnique::Class(), &TTestUniqueChild::Class(), &TTestPicky::Class()})
      RegisterXCollectionItemClass(*c);
  }

  // With no owner, the collection's name path is just its class name.
  TXCollection collection{nullptr};
};

TEST_F(XCollectionTest, ItemsJoinWithTheirDisplayNameAndLeaveWhenFreed) {
  TXCollectionItem* first = TTestBehaviour::Class().Create(&collection);
  TXCollectionItem* second = TTestBehaviour::Class().Create(&collection);
  EXPECT_EQ(collection.Count(), 2);
  EXPECT_EQ(first->Name(), "Test behaviour");
  EXPECT_EQ(first->Owner(), &collection);
  EXPECT_EQ(second->Index(), 1);
  // Deleting an item removes it from its collection and moves the later items down one index.
  delete first;
  EXPECT_EQ(collection.Count(), 1);
  EXPECT_EQ(second->Index(), 0);
  EXPECT_EQ(collection.Items(0), second);
  // An index past the count throws EListError.
  EXPECT_THROW(collection.Items(1), EListError);

  // Create with nullptr makes a loose item: its index is -1 and its name path is its class name.
  std::unique_ptr<TXCollectionItem> loose(TTestBehaviour::Class().Create(nullptr));
  EXPECT_EQ(loose->Index(), -1);
  EXPECT_EQ(loose->GetNamePath(), "TTestBehaviour");
}

TEST_F(XCollectionTest, ClassFunctionsAndTheAbstractBase) {
  EXPECT_EQ(TTestPicky::Class().DisplayDescription(), "Never joins");
  // Without an override, DisplayDescription falls back to DisplayName, and Category is empty.
  EXPECT_EQ(TTestBehaviour::Class().DisplayDescription(), "Test behaviour");
  EXPECT_EQ(TTestBehaviour::Class().Category(), "");
  EXPECT_TRUE(TTestUniqueChild::Class().IsUniqueItem());
  EXPECT_EQ(&collection.ItemsClass(), &TXCollectionItem::Class());
  // The base item class is abstract, so creating from it throws EAbstractError.
  EXPECT_THROW(TXCollectionItem::Class().Create(nullptr), EAbstractError);
}

TEST_F(XCollectionTest, CanAddFollowsUniquenessAndAcceptance) {
  EXPECT_FALSE(collection.CanAdd(TTestPicky::Class()));
  // The rejected Create throws a message naming both classes and leaves the count at 0.
  try {
    TTestPicky::Class().Create(&collection);
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "Addition of TTestPicky to TXCollection rejected.");
  }
  EXPECT_EQ(collection.Count(), 0);

  TTestUniqueChild::Class().Create(&collection);
  EXPECT_FALSE(collection.CanAdd(TTestUnique::Class()));       // a descendant is already here
  EXPECT_FALSE(collection.CanAdd(TTestUniqueChild::Class()));  // the class itself is
  EXPECT_TRUE(collection.CanAdd(TTestBehaviour::Class()));

  TXCollection other(nullptr);
  TTestUnique::Class().Create(&other);
  EXPECT_FALSE(other.CanAdd(TTestPlainChild::Class()));  // descends from a unique item's class
  EXPECT_TRUE(other.CanAdd(TTestUniqueChild::Class()));  // unique itself: only items of its own kind count
  EXPECT_TRUE(other.CanAdd(TTestBehaviour::Class()));
}

TEST_F(XCollectionTest, NamePaths) {
  TComponent owner(nullptr);
  owner.SetName("Cube");
  TXCollection owned(&owner);
  TTestBehaviour::Class().Create(&owned);
  TTestBehaviour::Class().Create(&owned);
  EXPECT_EQ(owned.GetNamePath(), "Cube.XCollection");
  // The path joins the owner's name, the collection name XCollection and the item's index in
  // brackets.
  EXPECT_EQ(owned.Items(1)->GetNamePath(), "Cube.XCollection[1]");

  TComponent unnamed(nullptr);
  // An owner with an empty name is skipped, so the path falls back to the class name.
  EXPECT_EQ(TXCollection(&unnamed).GetNamePath(), "TXCollection");
  EXPECT_EQ(collection.GetNamePath(), "TXCollection");
  TTestBehaviour::Class().Create(&collection);
  EXPECT_EQ(collection.Items(0)->GetNamePath(), "TXCollection[0]");
}

TEST_F(XCollectionTest, StreamWritesEachClassNameOnce) {
  TTestBehaviour::Class().Create(&collection)->SetName("A");
  TTestBehaviour::Class().Create(&collection)->SetName("B");
  TStringStream stream;
  TBinaryWriter writer(stream);
  collection.WriteContents(writer);
  // The class name appears in the expected bytes only once; the second item refers back to it
  // instead of repeating it.
  const std::string expected = Bytes({2, 2}) + Bytes({6, 14}) + "TTestBehaviour" + Bytes({2, 0, 6, 1, 'A'}) +
                               Bytes({2, 0}) + Bytes({2, 0, 6, 1, 'B'});
  EXPECT_EQ(Hex(stream.DataString()), Hex(expected));
}

TEST_F(XCollectionTest, StreamRoundTripReplacesTheContents) {
  TTestBehaviour::Class().Create(&collection)->SetName("one");
  TTestUnique::Class().Create(&collection)->SetName("two");
  TTestBehaviour::Class().Create(&collection)->SetName("three");
  TStringStream stream;
  TBinaryWriter writer(stream);
  collection.WriteContents(writer);

  TXCollection copy(nullptr);
  // The "old" item must be gone after reading, as the count of 3 shows.
  TTestBehaviour::Class().Create(&copy)->SetName("old");
  stream.SetPosition(0);
  TBinaryReader reader(stream);
  copy.ReadContents(reader);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.Items(1)->ClassName(), "TTestUnique");
  EXPECT_EQ(copy.Items(2)->Name(), "three");
  // Loaded is a separate step after ReadContents; a count of 1 shows it reached item 0 exactly
  // once.
  copy.Loaded();
  EXPECT_EQ(static_cast<TTestBehaviour*>(copy.Items(0))->loaded, 1);
}

TEST_F(XCollectionTest, UnknownClassesAndIndexesFailTheAssertion) {
  // Three malformed streams, each with its expected message: an unknown class name, a class index
  // never defined, and a known class with an archive version it does not read.
  const std::pair<std::string, const char*> cases[] = {
      {Bytes({2, 1, 6, 5}) + "TNope" + Bytes({2, 0, 6, 0}),
       "Class TNope unknown. Add the relevant unit to your \"uses\"."},
      {Bytes({2, 1, 2, 0, 2, 0, 6, 0}), "Class index 0 unknown."},
      {Bytes({2, 1, 6, 14}) + "TTestBehaviour" + Bytes({2, 1, 6, 0}),
       "TTestBehaviour : unknown archive version 1"},
  };
  for (const auto& [data, message] : cases) {
    TStringStream stream(data);
    TBinaryReader reader(stream);
    try {
      collection.ReadContents(reader);
      ADD_FAILURE() << Hex(data);
    } catch (const EAssertionFailed& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST_F(XCollectionTest, AssignCopiesItemsOfTheSameCollectionClassOnly) {
  TTestBehaviour::Class().Create(&collection)->SetName("x");
  TTestUnique::Class().Create(&collection)->SetName("y");
  TXCollection copy(nullptr);
  // Copies each item with its class and name.
  copy.Assign(&collection);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(1)->ClassName(), "TTestUnique");
  EXPECT_EQ(copy.Items(1)->Name(), "y");

  TOtherCollection other(nullptr);
  try {
    // Assign needs the same collection class on both sides; otherwise it throws EAssignError
    // naming both classes.
    other.Assign(&collection);
    FAIL();
  } catch (const EAssignError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TXCollection to a TOtherCollection");
  }
  // Assigning nullptr empties the collection.
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Count(), 0);
}

}  // namespace
