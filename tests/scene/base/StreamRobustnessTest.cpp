#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "SceneBaseTestSupport.h"
#include "scene/base/PersistentObjectList.h"
#include "scene/base/VectorLists.h"
#include "scene/base/XCollection.h"

// Every strict prefix of a valid stream must end in the reader's error, and
// damaged streams in an error or success: never a crash, a leak or a huge
// allocation (the sanitizers watch).
namespace {

class TRobustItem : public TXCollectionItem {
 public:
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

struct Sample {
  const char* name;
  std::string data;
  std::function<void(const std::string&)> read;
};

template <class T>
std::function<void(const std::string&)> LoadAs() {
  return [](const std::string& data) { T().LoadFromString(data); };
}

std::vector<Sample> Samples() {
  RegisterTestClasses();
  RegisterXCollectionItemClass(TRobustItem::Class());
  std::vector<Sample> samples;

  TPersistentObjectList list;
  list.Add(new TTestPoint(70000, std::string(300, 'L')));
  list.Add(nullptr);
  auto* weight = new TTestWeight;
  weight->weight = -0.1;
  list.Add(weight);
  list.Add(new TTestPoint(-1, "x"));
  auto* vectors = new TVectorList;
  vectors->Add(TVector{1, 2, 3, 4});
  list.Add(vectors);
  samples.push_back({"object list", list.SaveToString(), LoadAs<TPersistentObjectList>()});

  TAffineVectorList affine;
  affine.Add({1, 2, 3});
  affine.Add({4, 5, 6});
  samples.push_back({"affine list", affine.SaveToString(), LoadAs<TAffineVectorList>()});
  TVectorList homogeneous;
  homogeneous.Add(TVector{1, 2, 3, 4});
  samples.push_back({"vector list", homogeneous.SaveToString(), LoadAs<TVectorList>()});
  TTexPointList texPoints;
  texPoints.Add({0.5f, 0.25f});
  samples.push_back({"texture point list", texPoints.SaveToString(), LoadAs<TTexPointList>()});
  TIntegerList integers;
  integers.Add(1, 200, 70000);
  samples.push_back({"integer list", integers.SaveToString(), LoadAs<TIntegerList>()});
  TSingleList singles;
  singles.Add(3.5f);
  samples.push_back({"single list", singles.SaveToString(), LoadAs<TSingleList>()});

  TXCollection collection(nullptr);
  TRobustItem::Class().Create(&collection)->SetName("first");
  TRobustItem::Class().Create(&collection)->SetName(std::string(256, 'n'));
  TStringStream stream;
  TBinaryWriter writer(stream);
  collection.WriteContents(writer);
  samples.push_back({"collection", stream.DataString(), [](const std::string& data) {
                       TStringStream in(data);
                       TBinaryReader reader(in);
                       TXCollection(nullptr).ReadContents(reader);
                     }});
  return samples;
}

TEST(StreamRobustness, EveryTruncationEndsInTheReadersError) {
  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(sample.name);
    ASSERT_NO_THROW(sample.read(sample.data));
    for (std::size_t length = 0; length < sample.data.size(); ++length)
      EXPECT_THROW(sample.read(sample.data.substr(0, length)), EReadError) << "prefix of " << length << " bytes";
  }
}

TEST(StreamRobustness, DamagedStreamsFailCleanly) {
  std::mt19937 rng(2024);
  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(sample.name);
    for (int round = 0; round < 2000; ++round) {
      std::string damaged = sample.data;
      const int flips = 1 + static_cast<int>(rng() % 3);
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
