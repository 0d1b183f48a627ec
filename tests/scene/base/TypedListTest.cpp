/*
 * Tests for the typed item lists: vectors, texture points, integers and singles. They cover item
 * sizes, growth, count and capacity rules, zero fill, external memory, Assign and the vector
 * helpers. They also cover golden and round-trip streams and forged headers. Capacity starts at 0
 * and rises to the GrowBy step on the first Add, while SetCount and SetCapacity set it exactly.
 * Streams carry the item size, and a size that differs from the class's own is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SceneBaseTestSupport.h"
#include "scene/base/GLSilhouette.h"
#include "scene/base/VectorLists.h"

namespace {

TEST(TypedLists, ItemSizesAndClassNames) {
  // The sizes follow from the item types: three floats (12), four floats (16), two floats (8), and
  // one 32-bit value (4).
  EXPECT_EQ(TAffineVectorList().ItemSize(), 12);
  EXPECT_EQ(TVectorList().ItemSize(), 16);
  EXPECT_EQ(TTexPointList().ItemSize(), 8);
  EXPECT_EQ(TIntegerList().ItemSize(), 4);
  EXPECT_EQ(TSingleList().ItemSize(), 4);
  EXPECT_EQ(TTexPointList().ClassName(), "TTexPointList");
  EXPECT_TRUE(TVectorList().InheritsFrom(TBaseVectorList::Class()));
  EXPECT_FALSE(TSingleList().InheritsFrom(TBaseVectorList::Class()));
}

TEST(TypedLists, FirstAddRaisesTheCapacityTo16AndGrowthIsByGrowBy) {
  TVectorList list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  list.Add(TVector{1, 2, 3, 4});
  EXPECT_EQ(list.Capacity(), 16);
  // The 17th item overflows 16 and grows by 16 to 32.
  for (int i = 1; i < 17; ++i) list.Add(TAffineVector{float(i), 0, 0});
  EXPECT_EQ(list.Count(), 17);
  EXPECT_EQ(list.Capacity(), 32);
  // An affine vector gets w = 1 when added to a homogeneous list.
  EXPECT_EQ(list.Get(16), (TVector{16, 0, 0, 1}));  // an affine vector goes in as a point
  EXPECT_EQ(list.List()[0], (TVector{1, 2, 3, 4}));
}

TEST(TypedLists, SetCountZeroFillsAndSetCapacityCutsTheCount) {
  TAffineVectorList list;
  // SetCount sets the capacity to exactly 5, not to a GrowBy step.
  list.SetCount(5);
  EXPECT_EQ(list.Capacity(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.Get(i), (TAffineVector{0, 0, 0}));
  list.Put(4, {1, 1, 1});
  list.SetCount(2);
  list.SetCount(5);
  // Lowering and then raising the count zeroes slot 4 again, because the default options reset
  // memory.
  EXPECT_EQ(list.Get(4), (TAffineVector{0, 0, 0}));  // zeroed again when raised

  list.SetCapacity(2);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Capacity(), 2);
  EXPECT_THROW(list.Get(2), EListError);
  // A negative count is an assertion failure here, unlike the object list's EListError.
  EXPECT_THROW(list.SetCount(-1), EAssertionFailed);
  list.Flush();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

TEST(TypedLists, WithoutTheZeroFillOptionNewItemsAreLeftAlone) {
  TSingleList list;
  EXPECT_EQ(list.Options(), bloSetCountResetsMemory);
  list.Add(7);
  // With the zero-fill option cleared, the raised count exposes the old 7 still in memory.
  list.SetCount(0);
  list.SetOptions(0);
  list.SetCount(1);
  EXPECT_EQ(list.Get(0), 7);
}

TEST(TypedLists, IntegerListAddsTwoAndThreeAtOnce) {
  TIntegerList list;
  for (int i = 0; i < 15; ++i) list.Add(i);
  // Adding three returns the index of the first, 15. The 18 items exceed 16, so capacity grows to
  // 32.
  EXPECT_EQ(list.Add(100, 101, 102), 15);
  EXPECT_EQ(list.Capacity(), 32);
  EXPECT_EQ(list.Add(103, 104), 18);
  EXPECT_EQ(list.Get(17), 102);
  EXPECT_EQ(list.Get(19), 104);
  list.SetGrowBy(1);
  // With GrowBy 1 and capacity 20 full, adding three grows exactly to the 23 needed.
  list.SetCapacity(20);
  list.Add(1, 2, 3);
  EXPECT_EQ(list.Capacity(), 23);
}

TEST(TypedLists, ExternalMemoryIsCopiedOutWhenTheListReallocates) {
  std::int32_t memory[3] = {5, 6, 7};
  TIntegerList list;
  list.Add(1);
  // UseMemory replaces the contents with the three external items; the earlier 1 is gone.
  list.UseMemory(memory, 3);
  EXPECT_EQ(list.Options() & bloExternalMemory, bloExternalMemory);
  EXPECT_EQ(list.Get(1), 6);
  list.Put(1, 60);
  // Put writes straight into the caller's array.
  EXPECT_EQ(memory[1], 60);
  // A fourth item does not fit the three borrowed slots. The items are copied into the list's own
  // memory, and the flag clears.
  list.Add(8);  // grows into memory of its own
  EXPECT_EQ(list.Options() & bloExternalMemory, 0);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Get(0), 5);
  EXPECT_EQ(list.Get(1), 60);
  EXPECT_EQ(list.Get(3), 8);
  EXPECT_NE(list.List(), memory);
}

TEST(TypedLists, AssignCopiesItemsOfTheSameClassOnly) {
  TAffineVectorList source;
  source.SetGrowBy(4);
  source.Add({1, 2, 3});
  source.Add({4, 5, 6});
  TAffineVectorList copy;
  // Same class: items and GrowBy are copied, and capacity is set to the count, 2.
  copy.Assign(&source);
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Capacity(), 2);
  EXPECT_EQ(copy.GrowBy(), 4);
  EXPECT_EQ(copy.Get(1), (TAffineVector{4, 5, 6}));

  TVectorList other;
  other.Add(TVector{9, 9, 9, 9});
  other.Assign(&source);  // another class: the count, with zeroed items
  EXPECT_EQ(other.Count(), 2);
  EXPECT_EQ(other.Get(1), (TVector{0, 0, 0, 0}));

  // Assigning nullptr empties the list fully; a non-list source throws EAssignError.
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.Capacity(), 0);
  TTestPoint point;
  EXPECT_THROW(copy.Assign(&point), EAssignError);
}

TEST(VectorLists, ExtentsSumAndNormalize) {
  TAffineVectorList list;
  TAffineVector min, max;
  // An empty list reports inverted infinite extents, so any first point replaces them.
  list.GetExtents(min, max);
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(min, (TAffineVector{inf, inf, inf}));
  EXPECT_EQ(max, (TAffineVector{-inf, -inf, -inf}));
  EXPECT_EQ(list.Sum(), (TAffineVector{0, 0, 0}));

  list.Add({1, -2, 3});
  list.Add({-4, 5, 0});
  list.GetExtents(min, max);
  EXPECT_EQ(min, (TAffineVector{-4, -2, 0}));
  EXPECT_EQ(max, (TAffineVector{1, 5, 3}));
  EXPECT_EQ(list.Sum(), (TAffineVector{-3, 3, 3}));

  TVectorList vectors;
  vectors.Add(TVector{0, 3, 4, 1});
  vectors.Add(TVector{0, 0, 0, 1});
  vectors.Normalize();
  EXPECT_NEAR(vectors.Get(0)[1], 0.6f, 1e-6f);
  // Normalizing scales x, y and z: (0,3,4) becomes (0,0.6,0.8). The w of 1 is kept, and a zero
  // vector is left as it was.
  EXPECT_EQ(vectors.Get(0)[3], 1);  // w is not one of the three
  EXPECT_EQ(vectors.Get(1), (TVector{0, 0, 0, 1}));
}

TEST(VectorLists, TranslationsSpacingAndLerp) {
  TAffineVectorList a, b;
  a.Add({0, 0, 0});
  a.Add({1, 1, 1});
  b.Add({1, 2, 3});
  b.Add({1, 1, 1});
  // Spacing here is the sum of absolute differences: |0-1| + |0-2| + |0-3| = 6. The second pair
  // differs by 0.
  EXPECT_EQ(a.MaxSpacing(b), 6);
  EXPECT_EQ(TAffineVectorList().MaxSpacing(TAffineVectorList()), 0);
  a.Translate(TAffineVector{1, 0, 0});
  EXPECT_EQ(a.Get(0), (TAffineVector{1, 0, 0}));
  // Element by element: a[0] = (1,0,0) + (1,2,3) = (2,2,3), then TranslateInv subtracts b again.
  a.Translate(b);
  EXPECT_EQ(a.Get(0), (TAffineVector{2, 2, 3}));
  a.TranslateInv(b);
  EXPECT_EQ(a.Get(1), (TAffineVector{2, 1, 1}));
  // a[0] = (1,0,0) + 2·(1,2,3) = (3,4,6).
  a.AddScaledList(b, 2);
  EXPECT_EQ(a.Get(0), (TAffineVector{3, 4, 6}));

  TAffineVectorList lerped;
  lerped.Lerp(a, b, 0.5f);
  EXPECT_EQ(lerped.Count(), 2);
  // Halfway between (3,4,6) and (1,2,3) is (2,3,4.5).
  EXPECT_EQ(lerped.Get(0), (TAffineVector{2, 3, 4.5f}));

  TAffineVectorList shorter;
  shorter.Add({0, 0, 0});
  // Lists of different counts, or of different classes, fail an assertion.
  EXPECT_THROW(a.MaxSpacing(shorter), EAssertionFailed);
  EXPECT_THROW(a.Translate(shorter), EAssertionFailed);
  EXPECT_THROW(lerped.Lerp(a, shorter, 0.5f), EAssertionFailed);
  TVectorList vectors;
  EXPECT_THROW(lerped.Lerp(a, vectors, 0.5f), EAssertionFailed);

  TVectorList v1, v2, v3;
  v1.Add(TVector{0, 0, 0, 0});
  v2.Add(TVector{2, 2, 2, 2});
  // For the homogeneous list, w is interpolated too: a quarter of the way from 0 to 2 gives 0.5.
  v3.Lerp(v1, v2, 0.25f);
  EXPECT_EQ(v3.Get(0), (TVector{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(TypedListStreams, TwoAffineVectorsGoldenBytes) {
  TAffineVectorList list;
  list.Add({1, 2, 3});
  list.Add({4, 5, 6});
  std::string items;
  // The float bytes are copied in native byte order, as the list stores them.
  for (float f : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) items.append(reinterpret_cast<const char*>(&f), 4);
  EXPECT_EQ(Hex(list.SaveToString()), Hex(Bytes({2, 0, 2, 2, 2, 12}) + items + Bytes({2, 0})));
  EXPECT_EQ(Hex(TIntegerList().SaveToString()), Hex(Bytes({2, 0, 2, 0, 2, 4})));
}

template <class List>
void ExpectRoundTrip(const List& list) {
  List copy;
  copy.LoadFromString(list.SaveToString());
  ASSERT_EQ(copy.Count(), list.Count());
  // A loaded list has capacity equal to its count, with no spare GrowBy room.
  EXPECT_EQ(copy.Capacity(), list.Count());
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(copy.Get(i), list.Get(i)) << i;
  EXPECT_EQ(copy.SaveToString(), list.SaveToString());
}

TEST(TypedListStreams, EveryListRoundTrips) {
  TAffineVectorList affine;
  TVectorList vectors;
  TTexPointList texPoints;
  TIntegerList integers;
  TSingleList singles;
  for (int i = 0; i < 40; ++i) {
    const float f = i * 0.37f - 3;
    affine.Add({f, -f, f * f});
    vectors.Add(TVector{f, 1, -0.0f, f});
    texPoints.Add({f, 1 - f});
    integers.Add(i * 100000 - 7);
    singles.Add(f);
  }
  ExpectRoundTrip(affine);
  ExpectRoundTrip(vectors);
  ExpectRoundTrip(texPoints);
  ExpectRoundTrip(integers);
  ExpectRoundTrip(singles);
  // An empty list must round-trip too.
  ExpectRoundTrip(TSingleList());
}

TEST(TypedListStreams, ForgedHeadersAreRefusedBeforeAllocating) {
  // Each forged stream must fail with its exact message. The unknown version, negative count and
  // wrong item size are caught before any items are allocated. The last case shows a bad version
  // further on is refused as well.
  const std::pair<std::string, const char*> cases[] = {
      {Bytes({2, 1, 2, 0, 2, 12}), "TAffineVectorList : unknown archive version 1"},
      {Bytes({2, 0, 2, -1 & 0xFF, 2, 12}), "TAffineVectorList : invalid item count -1"},
      {Bytes({2, 0, 2, 1, 2, 16}) + std::string(16, '\0') + Bytes({2, 0}), "TAffineVectorList : invalid item size 16"},
      {Bytes({2, 0, 4, 0xFF, 0xFF, 0xFF, 0x7F, 2, 12}), "Stream read error"},
      {Bytes({2, 0, 2, 0, 2, 12, 2, 3}), "TAffineVectorList : unknown archive version 3"},
  };
  for (const auto& [data, message] : cases) {
    TAffineVectorList list;
    try {
      list.LoadFromString(data);
      ADD_FAILURE() << Hex(data);
    } catch (const EFilerError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(Silhouette, OwnsItsThreeLists) {
  TGLSilhouette silhouette;
  silhouette.Vertices.Add(TVector{1, 2, 3, 1});
  // The two- and three-value Add overloads append 2 and 3 indices, as the counts confirm.
  silhouette.EdgeIndices.Add(0, 1);
  silhouette.CapIndices.Add(0, 1, 2);
  EXPECT_EQ(silhouette.EdgeIndices.Count(), 2);
  EXPECT_EQ(silhouette.CapIndices.Count(), 3);
}

}  // namespace
