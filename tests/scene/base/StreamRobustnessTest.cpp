/*
 * Streams valid object lists, typed lists and an XCollection, then feeds the readers every
 * truncated prefix and thousands of randomly damaged copies. Each sample holds its valid bytes and
 * a read function. That function first loads the valid bytes into a fresh target, then loads the
 * given bytes over them. If the reader refuses, the target must still save to the valid bytes.
 * Truncations must raise EReadError. Damaged input may succeed or raise a filer or assertion
 * error; any other exception fails the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "SceneBaseTestSupport.h"
#include "scene/base/PersistentObjectList.h"
#include "scene/base/VectorLists.h"
#include "scene/base/XCollection.h"

// Every strict prefix of a valid stream must end in the reader's error, and
// damaged streams in an error or success: never a crash, a leak or a huge
// allocation (the sanitizers watch), and never an object left half-read.
namespace {

class TRobustItem : public TXCollectionItem {
 public:
  // Gives the item class a display name through its own class type.
  struct Meta : TXCollectionItemClass {
    using TXCollectionItemClass::TXCollectionItemClass;
    std::string DisplayName() const override { return "Robust"; }
  };
  static const TXCollectionItemClass& Class() {
    static const TXCollectionItemClassOf<TRobustItem, Meta> c("TRobustItem", &TXCollectionItem::Class());
    return c;
  }
  const TXCollectionItemClass& ClassType() const override { return Class(); }
};

// `read` loads the valid stream into a fresh object, then the given stream
// over it: a stream the reader refuses must leave the object's contents as
// the valid stream made them.
struct Sample {
  const char* name;
  std::string data;
  std::function<void(const std::string&)> read;
};

void ExpectUnchangedWhenRefused(const std::function<void()>& read, const std::function<std::string()>& contents,
                                const std::string& valid) {
  // The contents are compared only on failure, then the exception is rethrown so the caller's
  // expectations still see it.
  try {
    read();
  } catch (...) {
    EXPECT_TRUE(contents() == valid) << "a refused stream changed the object";
    throw;
  }
}

template <class T>
std::function<void(const std::string&)> LoadAs(const std::string& valid) {
  // The lambda captures the valid bytes by value, so the sample outlives the source object.
  return [valid](const std::string& data) {
    T target;
    // Loading the valid stream first gives the later refusal something to preserve.
    target.LoadFromString(valid);
    ExpectUnchangedWhenRefused([&] { target.LoadFromString(data); }, [&] { return target.SaveToString(); }, valid);
  };
}

template <class T>
Sample SampleOf(const char* name, const T& source) {
  const std::string valid = source.SaveToString();
  return {name, valid, LoadAs<T>(valid)};
}

// A collection has no save-to-string here, so its contents are written through a binary writer
// directly.
std::string CollectionContents(const TXCollection& collection) {
  TStringStream stream;
  TBinaryWriter writer(stream);
  collection.WriteContents(writer);
  return stream.DataString();
}

void ReadCollection(TXCollection& collection, const std::string& data) {
  TStringStream in(data);
  TBinaryReader reader(in);
  collection.ReadContents(reader);
}

std::vector<Sample> Samples() {
  // Both the test classes and the item class must be known before any sample is read back.
  RegisterTestClasses();
  RegisterXCollectionItemClass(TRobustItem::Class());
  std::vector<Sample> samples;

  TPersistentObjectList list;
  // A 300-character label and the value 70000 exercise long strings and large integers in the
  // stream.
  list.Add(new TTestPoint(70000, std::string(300, 'L')));
  list.Add(nullptr);
  auto* weight = new TTestWeight;
  weight->weight = -0.1;
  list.Add(weight);
  list.Add(new TTestPoint(-1, "x"));
  auto* vectors = new TVectorList;
  vectors->Add(TVector{1, 2, 3, 4});
  list.Add(vectors);
  samples.push_back(SampleOf("object list", list));

  TAffineVectorList affine;
  affine.Add({1, 2, 3});
  affine.Add({4, 5, 6});
  samples.push_back(SampleOf("affine list", affine));
  TVectorList homogeneous;
  homogeneous.Add(TVector{1, 2, 3, 4});
  samples.push_back(SampleOf("vector list", homogeneous));
  TTexPointList texPoints;
  texPoints.Add({0.5f, 0.25f});
  samples.push_back(SampleOf("texture point list", texPoints));
  TIntegerList integers;
  integers.Add(1, 200, 70000);
  samples.push_back(SampleOf("integer list", integers));
  TSingleList singles;
  singles.Add(3.5f);
  samples.push_back(SampleOf("single list", singles));

  TXCollection collection(nullptr);
  // Items are made through the class object with the collection as owner; the second name is 256
  // characters long.
  TRobustItem::Class().Create(&collection)->SetName("first");
  TRobustItem::Class().Create(&collection)->SetName(std::string(256, 'n'));
  const std::string valid = CollectionContents(collection);
  samples.push_back({"collection", valid, [valid](const std::string& data) {
                       TXCollection target(nullptr);
                       ReadCollection(target, valid);
                       ExpectUnchangedWhenRefused([&] { ReadCollection(target, data); },
                                                  [&] { return CollectionContents(target); }, valid);
                     }});
  return samples;
}

TEST(StreamRobustness, EveryTruncationEndsInTheReadersError) {
  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(sample.name);
    // Each full stream must load; only then do the prefixes mean anything.
    ASSERT_NO_THROW(sample.read(sample.data));
    // Every strict prefix, from 0 bytes to size-1, must end in EReadError specifically.
    for (std::size_t length = 0; length < sample.data.size(); ++length)
      EXPECT_THROW(sample.read(sample.data.substr(0, length)), EReadError) << "prefix of " << length << " bytes";
  }
}

TEST(StreamRobustness, DamagedStreamsFailCleanly) {
  // A fixed seed makes each damaged stream the same on every run.
  std::mt19937 rng(2024);
  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(sample.name);
    for (int round = 0; round < 2000; ++round) {
      std::string damaged = sample.data;
      const int flips = 1 + static_cast<int>(rng() % 3);
      // One to three bytes per round are overwritten with random values.
      for (int f = 0; f < flips; ++f) damaged[rng() % damaged.size()] = static_cast<char>(rng());
      try {
        sample.read(damaged);
      } catch (const EFilerError&) {
      } catch (const EAssertionFailed&) {  // the collection's checks
      }
    }
  }
}

}  // namespace
