/*
 * Tests for the persistent object list: editing and growth, index errors, ownership, and the
 * streamed format. The streamed format writes each class name once, reads back mixed and nested
 * contents, and refuses broken archives. The fixture registers the test classes before each test,
 * because reading a stream looks classes up by name. Later tests build golden or forged byte
 * streams with the support helpers. They load those streams through LoadFromString, or through
 * ReadContents on a shared reader. Objects added here are freed by the list's destructor, so tests
 * that add stack objects empty the list first.
 */
#include "scene/base/PersistentObjectList.h"

#include <gtest/gtest.h>

#include "SceneBaseTestSupport.h"
#include "scene/base/ScalarItemLists.h"
#include "scene/base/VectorItemLists.h"

namespace {

// Something that is an object but cannot stream itself.
struct PlainObject : TObject {};

class ObjectListTest : public ::testing::Test {
 protected:
  // Registration must come before any read, or the TTestPoint and TTestWeight entries in a stream
  // would not be found.
  void SetUp() override { RegisterTestClasses(); }
};

// Traced: Add gives [a], then [a,c], and Insert at 1 gives [a,b,c]. Remove(a) reports index 0 and
// leaves [b,c]. Put(0) then gives [a,c], and Delete(1) gives [a]. The list ends empty, so its
// destructor never frees the stack objects.
TEST_F(ObjectListTest, GrowsByGrowByAndKeepsOrder) {
  TPersistentObjectList list;
  // Capacity stays 0 until the first Add, which raises it to the GrowBy step of 16.
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.GrowBy(), 16);
  TObject a, b, c;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Capacity(), 16);
  list.Add(&c);
  list.Insert(1, &b);
  EXPECT_EQ(list.Get(1), &b);
  EXPECT_EQ(list.IndexOf(&c), 2);
  EXPECT_EQ(list.Remove(&a), 0);
  // Removing an object that is no longer present reports -1 rather than throwing.
  EXPECT_EQ(list.Remove(&a), -1);
  EXPECT_EQ(list.Count(), 2);
  list.Put(0, &a);
  list.Delete(1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Pop(), &a);
  // Popping an empty list yields nullptr rather than an error.
  EXPECT_EQ(list.Pop(), nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.IndexOf(&a), -1);
}

TEST_F(ObjectListTest, CountAndCapacity) {
  TPersistentObjectList list;
  TObject a;
  // Raising the count fills the new slots with nullptr.
  list.SetCount(3);
  EXPECT_EQ(list.Get(2), nullptr);
  list.Put(2, &a);
  // Shrinking the capacity below the count of 3 cuts the count to the new capacity.
  list.SetCapacity(2);  // cuts Count
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Capacity(), 2);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

// With one item, index 1 is past the end for Get and Delete. Insert accepts the count itself, 1,
// but not 2. A negative count is refused too, and every case must throw EListError with the same
// message.
TEST_F(ObjectListTest, IndexesOutsideTheListAreListErrors) {
  TPersistentObjectList list;
  list.Add(nullptr);
  for (const auto& bad : std::initializer_list<std::function<void()>>{
           [&] { list.Get(1); }, [&] { list.Put(-1, nullptr); }, [&] { list.Delete(1); },
           [&] { list.Insert(2, nullptr); }, [&] { list.SetCount(-1); }}) {
    try {
      bad();
      // Reached only when the call did not throw.
      ADD_FAILURE();
    } catch (const EListError& e) {
      EXPECT_STREQ(e.what(), "Invalid list index");
    }
  }
}

// FreeItems deletes the objects but keeps their slots, now nullptr, so the count stays 3. The item
// added afterwards shows the list remains usable and still owns what it holds.
TEST_F(ObjectListTest, FreeItemsFreesAndClearLetsGo) {
  TPersistentObjectList list;
  list.Add(new TTestPoint);
  list.Add(nullptr);
  list.Add(new TTestWeight);
  list.FreeItems();
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get(0), nullptr);
  list.Add(new TTestPoint);  // freed by the destructor
}

// Two items of one class and a nil: the golden stream carries the class name text a single time,
// and the second point refers back to it.
TEST_F(ObjectListTest, ClassNamesAreWrittenOnceThenIndexed) {
  TPersistentObjectList list;
  list.Add(new TTestPoint(1, "a"));
  list.Add(new TTestPoint(2, "b"));
  list.Add(nullptr);
  const std::string expected = Bytes({2, 0, 1}) + Bytes({6, 10}) + "TTestPoint" + Bytes({2, 1, 6, 1, 'a'}) +
                               Bytes({2, 0}) + Bytes({2, 2, 6, 1, 'b'}) + Bytes({8, 2, 0}) + Bytes({0});
  EXPECT_EQ(Hex(list.SaveToString()), Hex(expected));
}

// Round trip over plain objects, a nil, a signed object, a nested object list and a vector list.
// The last item repeats a class seen earlier.
TEST_F(ObjectListTest, MixedClassesListsOfListsAndNilsRoundTrip) {
  TPersistentObjectList list;
  list.Add(new TTestPoint(-40000, "first"));
  list.Add(nullptr);
  auto* weight = new TTestWeight;
  weight->weight = 0.1;
  list.Add(weight);
  auto* inner = new TPersistentObjectList;
  inner->Add(new TTestPoint(7, "inner"));
  list.Add(inner);
  auto* vectors = new TAffineVectorList;
  vectors->Add({1, 2, 3});
  list.Add(vectors);
  list.Add(new TTestPoint(8, "again"));

  TPersistentObjectList copy;
  // ReadContents replaces existing contents; the prior item must be freed, which leak checking
  // would catch.
  copy.Add(new TTestPoint);  // replaced (and freed) by the read
  std::vector<TObject*> made;
  TStringStream stream(list.SaveToString());
  TBinaryReader reader(stream);
  // The callback receives each object made by the read. The nil slot makes nothing, so 6 slots
  // give 5 calls.
  copy.ReadContents(reader, [&](TObject* o) { made.push_back(o); });

  ASSERT_EQ(copy.Count(), 6);
  EXPECT_EQ(made.size(), 5u);
  EXPECT_EQ(static_cast<TTestPoint*>(copy.Get(0))->value, -40000);
  EXPECT_EQ(copy.Get(1), nullptr);
  EXPECT_EQ(static_cast<TTestWeight*>(copy.Get(2))->weight, 0.1);
  auto* innerCopy = dynamic_cast<TPersistentObjectList*>(copy.Get(3));
  ASSERT_NE(innerCopy, nullptr);
  EXPECT_EQ(static_cast<TTestPoint*>(innerCopy->Get(0))->label, "inner");
  EXPECT_EQ(static_cast<TAffineVectorList*>(copy.Get(4))->Get(0), (TAffineVector{1, 2, 3}));
  EXPECT_EQ(static_cast<TTestPoint*>(copy.Get(5))->label, "again");
  // Saving the copy must reproduce the original bytes exactly.
  EXPECT_EQ(copy.SaveToString(), list.SaveToString());
}

TEST_F(ObjectListTest, ObjectsThatCannotStreamAreRefused) {
  TPersistentObjectList list;
  PlainObject plain;
  // The stack object must be cleared out before the destructor runs, because the list frees what
  // it holds.
  list.Add(&plain);
  EXPECT_THROW(list.SaveToString(), EWriteError);
  // Clear drops the pointers without deleting them, unlike the destructor.
  list.Clear();
}

// Loads the bytes into a fresh list and demands an EFilerError with exactly the given text. The
// hex dump in each failure names the offending stream.
void ExpectReadError(const std::string& data, const char* message) {
  TPersistentObjectList list;
  try {
    list.LoadFromString(data);
    ADD_FAILURE() << "no error for " << Hex(data);
  } catch (const EFilerError& e) {
    EXPECT_STREQ(e.what(), message) << Hex(data);
  }
}

TEST_F(ObjectListTest, BrokenArchivesAreRefused) {
  ExpectReadError(Bytes({2, 1, 1, 0}), "TPersistentObjectList : unknown archive version 1");
  ExpectReadError(Bytes({2, 0, 1, 9, 2, 0x10, 0}), "Broken ObjectList archive");  // an address, not nil
  ExpectReadError(Bytes({2, 0, 1, 2, 0, 0}), "Broken ObjectList archive");        // class index before any name
  ExpectReadError(Bytes({2, 0, 1, 2, -1 & 0xFF, 0}), "Broken ObjectList archive");
  ExpectReadError(Bytes({2, 0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "Broken ObjectList archive");
  ExpectReadError(Bytes({2, 0, 1, 6, 5}) + "TNope" + Bytes({0}), "Class TNope not found");
}

// `depth` object lists, each the only item of the one around it.
std::string NestedLists(int depth) {
  // Builds a chain of `depth` lists from bytes. Each inner level carries the list's class name so
  // the reader creates a nested list.
  const std::string name = "TPersistentObjectList";
  std::string data = Bytes({2, 0, 1});
  for (int level = 1; level < depth; ++level) data += Bytes({6, static_cast<int>(name.size())}) + name + Bytes({2, 0, 1});
  return data + std::string(static_cast<std::size_t>(depth), '\0');
}

// Exactly MaxReadNesting levels must load, and one more must be refused. The walk below counts
// levels by descending while each list holds its one inner list.
TEST_F(ObjectListTest, NestingIsBoundedSoAForgedStreamCannotExhaustTheStack) {
  TPersistentObjectList list;
  list.LoadFromString(NestedLists(TPersistentObjectList::MaxReadNesting));
  int depth = 1;
  // The innermost list is empty, so its count of 0 ends the walk.
  for (auto* inner = &list; inner->Count() == 1; inner = static_cast<TPersistentObjectList*>(inner->Get(0))) ++depth;
  EXPECT_EQ(depth, TPersistentObjectList::MaxReadNesting);

  ExpectReadError(NestedLists(TPersistentObjectList::MaxReadNesting + 1), "Broken ObjectList archive");
  // The count is per read: a refused read leaves the next one free.
  TStringStream stream(NestedLists(2) + NestedLists(TPersistentObjectList::MaxReadNesting));
  // One reader serves two reads in turn. A depth of 0 afterwards shows each read undoes its own
  // nesting count.
  TBinaryReader reader(stream);
  list.ReadContents(reader);
  list.ReadContents(reader);
  EXPECT_EQ(reader.NestingDepth(), 0);
}

// Records the objects it makes while reading.
class TRecordingList : public TPersistentObjectList {
 public:
  // Records only the class name, so the test needs no pointers that outlive the load.
  void ObjectRead(TObject* object) override { made.push_back(object->ClassName()); }
  std::vector<std::string> made;
};

// Loading through LoadFromString routes every created object to ObjectRead. The nil in the middle
// produces no call, so only two names are recorded.
TEST_F(ObjectListTest, EachObjectMadeIsReportedToObjectReadByDefault) {
  TPersistentObjectList list;
  list.Add(new TTestPoint(1, "a"));
  list.Add(nullptr);
  list.Add(new TTestWeight);
  TRecordingList copy;
  copy.LoadFromString(list.SaveToString());
  EXPECT_EQ(copy.made, (std::vector<std::string>{"TTestPoint", "TTestWeight"}));
}

// Saving needs no registration, but reading back looks each class up by name. The unregistered
// TIntegerList fails with EClassNotFound even though TSingleList is found.
TEST_F(ObjectListTest, IntegerListsAreNotRegisteredSoCannotBeReadBack) {
  TPersistentObjectList list;
  list.Add(new TIntegerList);
  list.Add(new TSingleList);
  const std::string data = list.SaveToString();
  EXPECT_THROW(TPersistentObjectList().LoadFromString(data), EClassNotFound);
  EXPECT_NE(GetClass("TSingleList"), nullptr);
  EXPECT_EQ(GetClass("TIntegerList"), nullptr);
}

}  // namespace
