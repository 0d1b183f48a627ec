/*
 * Tests TGLCoordinates, a four-float vector with a kind. A point forces w to 1, a direction forces
 * w to 0, and ckFree keeps whatever w it is given. Each write notifies the owner. The Owner helper
 * counts CoordinatesModified and PropagateChange calls separately, which shows that an owner of
 * this component type hears CoordinatesModified alone. Further tests cover silent writes, nested
 * update locks, kind and index assertions, geometry helpers, the 16-byte stream format, and the
 * global KeepInitialCoordinates switch.
 */
#include "scene/base/GLCoordinates.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "scene/base/ScalarMath.h"

namespace {

// An owner that counts notifications of both kinds.
class Owner : public TGLCoordinatesUpdateAbleComponent {
 public:
  using TGLCoordinatesUpdateAbleComponent::TGLCoordinatesUpdateAbleComponent;
  void CoordinatesModified(TGLCoordinates* sender) override {
    ++modified;
    // Remembers the sender so a test can check which coordinates wrote last.
    last = sender;
  }
  void PropagateChange(TObject*) override { ++propagated; }
  int modified = 0, propagated = 0;
  TGLCoordinates* last = nullptr;
};

class CoordinatesTest : public ::testing::Test {
 protected:
  // Declared first, so it is constructed before the coordinates that point to it and destroyed
  // after them.
  Owner owner{nullptr};
  TGLCoordinates point{&owner, {1, 2, 3, 1}, ckPoint};
  TGLCoordinates direction{&owner, {0, 0, 1, 0}, ckDirection};
  TGLCoordinates anyKind{&owner, {0, 0, 0, 0}, ckFree};
};

struct AssignVectorCase {
  TGLCoordinatesKind kind;
  float w, stored;
};

TEST_F(CoordinatesTest, AssignVectorForcesWByKind) {
  // Each case gives the kind, the w passed in and the w stored: a point always stores 1, a
  // direction always stores 0, and ckFree keeps the w passed in.
  const AssignVectorCase cases[] = {{ckPoint, 0, 1},     {ckPoint, 1, 1},     {ckDirection, 1, 0},
                                    {ckDirection, 0, 0}, {ckFree, 0.5f, 0.5f}, {ckFree, 1, 1}};
  for (const auto& c : cases) {
    TGLCoordinates coords(nullptr, {0, 0, 0, 0}, c.kind);
    coords.AssignVector({4, 5, 6, c.w});
    EXPECT_EQ(coords.AsVector(), (TVector{4, 5, 6, c.stored})) << int(c.kind) << " w " << c.w;
  }
}

TEST_F(CoordinatesTest, WritesNotifyTheCoordinatesComponentInstead) {
  point.AssignPointXYZ(1, 1, 1);
  direction.AssignXYZ(0, 1, 0);
  anyKind.AssignXYZ(1, 2, 3, 4);
  point.SetComponent(0, 7);
  point.AddMultipleOf(2, {1, 1, 1, 0});
  direction.RotateAbout({0, 0, 1}, VectorGeometry::DegToRad(90.0f));
  direction.NormalizeInPlace();
  anyKind.AssignVector({1, 1, 1, 1});
  // Each of the eight writes above notifies once, rotation and normalisation included.
  EXPECT_EQ(owner.modified, 8);
  EXPECT_EQ(owner.propagated, 0);
  EXPECT_EQ(owner.last, &anyKind);
}

TEST_F(CoordinatesTest, SilentWritesAndLockedUpdates) {
  point.SetVectorNoNotify({9, 9, 9, 1});
  TGLCoordinates other(nullptr, {3, 3, 3, 1}, ckPoint);
  // Assign copies other's vector without a notification, like the write before it.
  point.Assign(&other);
  EXPECT_EQ(point.AsVector(), (TVector{3, 3, 3, 1}));
  EXPECT_EQ(owner.modified, 0);

  // Locks nest: two writes under two locks produce one notification, sent only by the outermost
  // EndUpdate.
  point.BeginUpdate();
  point.BeginUpdate();
  point.SetComponent(1, 0);
  point.SetComponent(2, 0);
  point.EndUpdate();
  EXPECT_EQ(owner.modified, 0);
  point.EndUpdate();
  EXPECT_EQ(owner.modified, 1);
}

TEST_F(CoordinatesTest, KindRulesAndComponentIndexesAreChecked) {
  // A point rejects the w = 0 write, a direction rejects the w = 1 write, and indexes outside 0 to
  // 3 are rejected; ckFree accepts both and takes w from the method used, so only two writes
  // notify.
  EXPECT_THROW(point.AssignXYZ(1, 2, 3), EAssertionFailed);
  EXPECT_THROW(direction.AssignPointXYZ(1, 2, 3), EAssertionFailed);
  EXPECT_THROW(anyKind.SetComponent(4, 1), EAssertionFailed);
  EXPECT_THROW(anyKind.SetComponent(-1, 1), EAssertionFailed);
  anyKind.AssignPointXYZ(1, 2, 3);
  EXPECT_EQ(anyKind.W(), 1);
  anyKind.AssignXYZ(1, 2, 3);
  EXPECT_EQ(anyKind.W(), 0);
  EXPECT_EQ(owner.modified, 2);
}

TEST_F(CoordinatesTest, GeometryOfTheCoordinates) {
  direction.RotateAbout({0, 0, 1}, VectorGeometry::DegToRad(90.0f));
  // Overwrites the first rotation; rotating (1,0,0) by +90 degrees about z then gives (0,-1,0)
  // under the library's sign convention.
  direction.AssignXYZ(1, 0, 0);
  direction.RotateAbout({0, 0, 1}, VectorGeometry::DegToRad(90.0f));
  EXPECT_NEAR(direction.X(), 0, 1e-6f);
  EXPECT_NEAR(direction.Y(), -1, 1e-6f);
  // The length uses x, y and z only, (0,3,4) giving 5; normalising also sets w to 0.
  anyKind.AssignXYZ(0, 3, 4, 1);
  EXPECT_EQ(anyKind.VectorLength(), 5);
  anyKind.NormalizeInPlace();
  EXPECT_NEAR(anyKind.Z(), 0.8f, 1e-6f);
  EXPECT_EQ(anyKind.W(), 0);
  EXPECT_EQ(point.GetXYZ(), (TAffineVector{1, 2, 3}));
  EXPECT_EQ(point.DataAddress()[2], 3);
  EXPECT_TRUE(point.SameAs({1, 2, 3, 1}));
  point.SetComponent(0, 0);
  // SameAs tells -0 from +0 here and matches a NaN with itself in the stream test, so it is not a
  // plain float ==.
  EXPECT_FALSE(point.SameAs({-0.0f, 2, 3, 1}));
}

TEST(Coordinates, AnObjectOwnerHearsThroughTheUpdateChain) {
  TGLUpdateAbleObject parent(nullptr);
  int heard = 0;
  TGLCoordinates coords(&parent, {0, 0, 0, 1}, ckPoint);
  // The parent is an update-able object rather than a component, so each write fires the
  // coordinates' own OnChangePropagated.
  coords.OnChangePropagated = [&](TObject*) { ++heard; };
  coords.AssignPointXYZ(1, 1, 1);
  EXPECT_EQ(heard, 1);
  TGLCoordinates lonely(nullptr, {0, 0, 0, 1}, ckPoint);
  lonely.AssignPointXYZ(1, 1, 1);  // accepted silently
  TGLCoordinates4 four(nullptr, {1, 2, 3, 4}, ckFree);
  EXPECT_EQ(four.ClassName(), "TGLCoordinates4");
}

TEST(CoordinatesStream, SixteenBytesBitForBit) {
  // A quiet NaN with payload 0x1234, used to check that the stream keeps every bit.
  const float nan = std::bit_cast<float>(0x7FC01234u);
  TGLCoordinates coords(nullptr, {-0.0f, nan, 1.5f, std::numeric_limits<float>::infinity()}, ckFree);
  TStringStream stream;
  coords.WriteCoordinates(stream);
  ASSERT_EQ(stream.DataString().size(), 16u);
  // -0.0 is 0x80000000, so in little-endian order its sign byte is byte 3.
  EXPECT_EQ(static_cast<unsigned char>(stream.DataString()[3]), 0x80);  // −0, little-endian

  TGLCoordinates read(nullptr, {0, 0, 0, 0}, ckFree);
  stream.SetPosition(0);
  read.ReadCoordinates(stream);
  EXPECT_TRUE(read.SameAs(coords.AsVector()));
  // 15 bytes is one short of the 16 that a read needs.
  TStringStream shortStream(std::string(15, '\0'));
  EXPECT_THROW(read.ReadCoordinates(shortStream), EReadError);
}

TEST(CoordinatesStream, KeptInitialValueIsNotStoredWhileUnchanged) {
  // The switch is global, so the test sets it only while constructing kept and then restores the
  // default.
  EXPECT_FALSE(KeepInitialCoordinates());
  TGLCoordinates plain(nullptr, {1, 2, 3, 1}, ckPoint);
  EXPECT_TRUE(plain.StoresCoordinates());
  SetKeepInitialCoordinates(true);
  TGLCoordinates kept(nullptr, {1, 2, 3, 1}, ckPoint);
  SetKeepInitialCoordinates(false);
  // The value given at construction is remembered, and the coordinates store only while they
  // differ from it: a change to 5 stores, and returning to 1 stops storing again.
  EXPECT_FALSE(kept.StoresCoordinates());
  kept.SetComponent(0, 5);
  EXPECT_TRUE(kept.StoresCoordinates());
  kept.SetComponent(0, 1);
  EXPECT_FALSE(kept.StoresCoordinates());
}

}  // namespace
