/*
 * Tests TGLBaseSceneObject and related scene classes. Direction and Up must stay orthonormal, with
 * fall-backs for zero or parallel vectors. Local and world matrices, shifts, tilts, swings and
 * angle setters are checked, as are change notification grouped by Begin/EndUpdate, aiming,
 * orbiting and edits to the child tree. The tests also cover light slot assignment, clearing a
 * buffer's camera, bounds and ray hits, and behaviour and effect collections with versioned
 * streaming. Objects appended to a world's tree are created with new and deleted only where
 * removal or deletion is the point being tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scene/GLBaseSceneObject.h"
#include "scene/GLBehaviours.h"
#include "scene/GLCamera.h"
#include "scene/GLLightSource.h"
#include "scene/GLWorld.h"
#include "scene/base/VectorGeometry.h"
#include "tests/scene/SceneTestSupport.h"

using namespace VectorGeometry;

namespace {

// Axis vectors with w = 0, used as directions.
constexpr TVector kX = {1, 0, 0, 0}, kY = {0, 1, 0, 0}, kZ = {0, 0, 1, 0};

// Direction and Up must be unit length and perpendicular, within 1e-6.
void ExpectOrthonormal(const TGLBaseSceneObject& object) {
  const TVector& d = object.Direction().AsVector();
  const TVector& u = object.Up().AsVector();
  EXPECT_NEAR(VectorLength(d), 1, 1e-6);
  EXPECT_NEAR(VectorLength(u), 1, 1e-6);
  EXPECT_NEAR(DotProduct(d, u), 0, 1e-6);
}

struct OrientationCase {
  const char* name;
  bool setDirection;  // else Up
  TVector value;
  TVector direction, up;
};

TEST(SceneObject, DirectionAndUpStayOrthonormalWithTheirFallBacks) {
  // A zero vector falls back to Direction (0,0,1) and Up (0,1,0). A direction along Up, (0,2,0),
  // becomes Y and pushes Up to (0,0,-1). An Up set along Direction, (0,0,3), becomes Z, and
  // Direction moves to X.
  const OrientationCase cases[] = {
      {"zero direction", true, {0, 0, 0, 0}, kZ, kY},
      {"direction along up", true, {0, 2, 0, 0}, kY, {0, 0, -1, 0}},
      {"direction sideways", true, {1, 0, 0, 0}, kX, kY},
      {"zero up", false, {0, 0, 0, 0}, kZ, kY},
      // Up along Direction and along (0, 0, 1): the second fall-back side.
      {"up along direction", false, {0, 0, 3, 0}, kX, kZ},
  };
  for (const auto& c : cases) {
    TGLBaseSceneObject object(nullptr);
    (c.setDirection ? object.Direction() : object.Up()).AssignVector(c.value);
    SCOPED_TRACE(c.name);
    ExpectVectorNear(object.Direction().AsVector(), c.direction, 1e-6f);
    ExpectVectorNear(object.Up().AsVector(), c.up, 1e-6f);
    ExpectOrthonormal(object);
  }
}

TEST(SceneObject, UpSetAxisFirstThenTheOtherComponentsBecomesExactlyThatAxis) {
  // Setting the axis to 1 first and then zeroing the others must give exactly that axis, whatever
  // the tilt and swing left in Up; the check uses exact equality.
  for (const float tilt : {0.0f, 30.0f, -75.0f}) {
    for (int axis = 0; axis < 3; ++axis) {
      TGLCamera camera(nullptr);
      camera.TiltAroundSide(tilt);
      camera.SwingAroundUp(40);
      camera.Up().SetComponent(axis, 1);
      for (int other = 0; other < 3; ++other)
        if (other != axis) camera.Up().SetComponent(other, 0);
      TVector expected = {0, 0, 0, 0};
      expected[static_cast<std::size_t>(axis)] = 1;
      EXPECT_EQ(camera.Up().AsVector(), expected) << "tilt " << tilt << " axis " << axis;
      ExpectOrthonormal(camera);
    }
  }
}

TEST(SceneObject, TheLocalMatrixHoldsTheScaledAxesAndThePositionInRows) {
  TGLBaseSceneObject object(nullptr);
  object.Position().AssignPointXYZ(1, 2, 3);
  object.Scale().AssignXYZ(2, 3, 4);
  // Rows 0 to 2 hold the side, up and direction axes times scale, which are X, Y and Z at the
  // default orientation; row 3 holds the position. So (1,0,0,1) maps to 2·X + (1,2,3) = (3,2,3,1).
  const TMatrix expected = {{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {1, 2, 3, 1}}};
  EXPECT_EQ(object.LocalMatrix(), expected);
  ExpectVectorNear(object.LocalToWorld({1, 0, 0, 1}), {3, 2, 3, 1});
  // Reading LocalMatrix has rebuilt it and cleared the transformation change flag.
  EXPECT_EQ(object.Changes() & ocTransformation, 0);
}

// The root's (100,0,0) position is ignored in world matrices, while the parent's move and turn
// carry over to the child.
TEST(SceneObject, WorldMatricesLeaveTheRootOutButNotOtherParents) {
  TGLWorld world(nullptr);
  auto* parent = new TGLBaseSceneObject(nullptr);
  auto* child = new TGLBaseSceneObject(nullptr);
  world.ObjectTree().AppendChild(parent);
  parent->AppendChild(child);
  world.ObjectTree().Position().AssignPointXYZ(100, 0, 0);
  parent->Position().AssignPointXYZ(1, 0, 0);
  parent->SwingAroundUp(90);  // the parent's side axis, and so the child's X axis, now points along world +Z
  child->Position().AssignPointXYZ(0, 1, 0);
  child->Scale().AssignXYZ(2, 1, 1);

  ExpectVectorNear(parent->WorldPosition(), {1, 0, 0, 1});
  ExpectVectorNear(child->WorldPosition(), {1, 1, 0, 1});
  // The child's local (1,0,0) is scaled to (2,0,0) and turned by the parent onto world +Z. Adding
  // the child's (0,1,0) and the parent's (1,0,0) gives (1,1,2).
  ExpectVectorNear(child->LocalToWorld({1, 0, 0, 1}), {1, 1, 2, 1});
  // Both inverses, the rigid one of the parent and the full one of the
  // scaled child, undo the world matrix.
  for (const TGLBaseSceneObject* object : {parent, child}) {
    const TMatrix product = MultiplyMatrices(object->WorldMatrix(), object->InverseWorldMatrix());
    for (std::size_t row = 0; row < 4; ++row) ExpectVectorNear(product[row], IdentityHmgMatrix[row]);
  }
  ExpectVectorNear(child->WorldToLocal(child->LocalToWorld({0.5f, -2, 7, 1})), {0.5f, -2, 7, 1}, 1e-5f);
}

struct MoveCase {
  const char* name;
  void (TGLBaseSceneObject::*move)(float);
  float distance;
  TVector position;
};

TEST(SceneObject, ShiftsMoveAlongDirectionSideAndUp) {
  // The camera's orientation: Direction (0, 0, −1), Up (0, 1, 0).
  const MoveCase cases[] = {
      {"sideways", &TGLBaseSceneObject::ShiftSideways, 1, {1, 0, 0, 1}},
      {"along direction", &TGLBaseSceneObject::ShiftAlongDirection, 2, {0, 0, -2, 1}},
      {"along up", &TGLBaseSceneObject::ShiftAlongUp, 3, {0, 3, 0, 1}},
  };
  // Each case starts from a fresh camera at the origin, so the expected position comes from that
  // one shift alone.
  for (const auto& c : cases) {
    TGLCamera camera(nullptr);
    (camera.*c.move)(c.distance);
    EXPECT_EQ(camera.Position().AsVector(), c.position) << c.name;
  }
}

TEST(SceneObject, TiltAndSwingTurnTheVectorsAndStoreTheirAngles) {
  TGLCamera camera(nullptr);
  // A tilt of +90 turns Direction from (0,0,-1) up to +Y and Up to +Z, and it is stored as a pitch
  // of -90. Tilting back by -90 restores the start.
  camera.TiltAroundSide(90);
  ExpectVectorNear(camera.Direction().AsVector(), kY, 1e-6f);
  ExpectVectorNear(camera.Up().AsVector(), kZ, 1e-6f);
  EXPECT_NEAR(camera.PitchAngle(), -90, 1e-4);
  camera.TiltAroundSide(-90);
  ExpectVectorNear(camera.Direction().AsVector(), {0, 0, -1, 0}, 1e-6f);
  ExpectVectorNear(camera.Up().AsVector(), kY, 1e-6f);

  camera.SwingAroundUp(90);
  ExpectVectorNear(camera.Direction().AsVector(), kX, 1e-6f);
  EXPECT_NEAR(camera.TurnAngle(), -90, 1e-4);
  // Past the quadrant rule: Direction.X < 0 with Direction.Y ≥ 0.
  camera.SwingAroundUp(180);
  ExpectVectorNear(camera.Direction().AsVector(), {-1, 0, 0, 0}, 1e-6f);
  // The swings add up without wrapping here: 90 and then 180 store a turn of -270.
  EXPECT_NEAR(camera.TurnAngle(), -270, 1e-4);
}

TEST(SceneObject, AngleSettersTurnByTheDifferenceAndWrapTheStoredValue) {
  TGLCamera tilted(nullptr), pitched(nullptr);
  tilted.TiltAroundSide(30);
  // From a pitch of zero, the setter turns by the 30-degree difference, matching a direct tilt of
  // 30.
  pitched.SetPitchAngle(30);
  ExpectVectorNear(pitched.Direction().AsVector(), tilted.Direction().AsVector(), 1e-6f);
  pitched.SetRollAngle(90);
  ExpectVectorNear(pitched.Direction().AsVector(), tilted.Direction().AsVector(), 1e-6f);  // roll keeps Direction
  // Up turns to where the local X axis (Up × Direction) pointed.
  ExpectVectorNear(pitched.Up().AsVector(),
                   Normalized(CrossProduct(tilted.Up().AsVector(), tilted.Direction().AsVector())), 1e-6f);
  // The stored turn is wrapped: setting 270 reads back as -90.
  pitched.SetTurnAngle(270);
  EXPECT_EQ(pitched.TurnAngle(), -90);
  ExpectOrthonormal(pitched);
}

TEST(SceneObject, AMoveNotifiesOnceUntilTheMatrixIsRebuilt) {
  TGLWorld world(nullptr);
  auto* object = new TGLBaseSceneObject(nullptr);
  world.ObjectTree().AppendChild(object);
  // Reading LocalMatrix first clears the transformation flag, so the next move notifies once.
  object->LocalMatrix();
  ChangeCounter counter(world);

  object->ShiftAlongUp(1);
  // The second move comes before the matrix is rebuilt, so it adds no notification.
  object->ShiftAlongUp(1);
  EXPECT_EQ(counter.changes, 1);
  object->LocalMatrix();
  object->ShiftAlongUp(1);
  EXPECT_EQ(counter.changes, 2);

  object->LocalMatrix();
  // Nested updates hold the notification until the outer EndUpdate; one EndUpdate too many fails
  // an assertion with the message checked below.
  object->BeginUpdate();
  object->BeginUpdate();
  object->ShiftAlongUp(1);
  object->EndUpdate();
  EXPECT_EQ(counter.changes, 2);
  object->EndUpdate();
  EXPECT_EQ(counter.changes, 3);
  try {
    object->EndUpdate();
    ADD_FAILURE() << "no assertion";
  } catch (const EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "Unbalanced Begin/EndUpdate");
  }
}

TEST(SceneObject, AimingFromTheTargetOrAlongUpKeepsTheVectors) {
  TGLCamera camera(nullptr);
  // Aiming from the point itself, or from straight above it along Up, leaves Direction at the
  // camera's start (0,0,-1) and Up at Y.
  camera.AimAtPoint({0, 0, 0, 1}, kY);  // standing on the point
  camera.Position().AssignPointXYZ(0, 5, 0);
  camera.AimAtPoint({0, 0, 0, 1}, kY);  // straight above it
  EXPECT_EQ(camera.Direction().AsVector(), (TVector{0, 0, -1, 0}));
  EXPECT_EQ(camera.Up().AsVector(), kY);

  // A target at the camera's height along +X gives Direction X with Up still Y.
  camera.AimAtPoint({10, 5, 0, 1}, kY);
  ExpectVectorNear(camera.Direction().AsVector(), kX, 1e-6f);
  ExpectVectorNear(camera.Up().AsVector(), kY, 1e-6f);
}

TEST(SceneObject, OrbitingFromTheCentreItselfStaysPut) {
  TGLBaseSceneObject centre(nullptr);
  TGLCamera camera(nullptr);
  // Orbiting while standing on the centre, or around no centre at all, leaves the camera at the
  // origin.
  camera.OrbitAround(&centre, 30, 40);
  camera.OrbitAround(nullptr, 30, 40);
  EXPECT_EQ(camera.Position().AsVector(), (TVector{0, 0, 0, 1}));
  // Straight above the centre the side axis falls back to X: still finite.
  camera.Position().AssignPointXYZ(0, 10, 0);
  camera.OrbitAround(&centre, 10, 20);
  EXPECT_TRUE(IsFinite(camera.Position().AsVector()));
  // The orbit keeps the distance to the centre, 10.
  EXPECT_NEAR(VectorLength(camera.Position().AsVector()), 10, 1e-4);
}

TEST(SceneObject, ChildrenAreInsertedMovedAndRemoved) {
  TGLWorld world(nullptr);
  TGLBaseSceneObject& root = world.ObjectTree();
  auto* a = new TGLBaseSceneObject(nullptr);
  auto* b = new TGLBaseSceneObject(nullptr);
  auto* c = new TGLBaseSceneObject(nullptr);
  root.AppendChild(a);
  root.AppendChild(b);
  // Inserting at index 3 of two children, or reading Children(2), throws EListError; making the
  // root a child of its own child fails an assertion.
  EXPECT_THROW(root.Insert(3, c), EListError);
  EXPECT_THROW(a->AppendChild(&root), EAssertionFailed);
  EXPECT_THROW(root.Children(2), EListError);
  root.Insert(0, c);
  EXPECT_EQ(c->Index(), 0);
  EXPECT_EQ(c->Scene(), &world);

  // Appending c to b moves it, so the root goes from c, a, b to a, b.
  b->AppendChild(c);  // leaves the root
  EXPECT_EQ(root.Count(), 2);
  EXPECT_EQ(c->Parent(), b);
  // An index past the end is clamped to the last place, 1.
  a->SetIndex(99);
  EXPECT_EQ(a->Index(), 1);

  root.Remove(b, true);  // b's child stays in the tree
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(b->Scene(), nullptr);
  // c is handed up to b's former parent, so the root still has two children: a and c.
  EXPECT_EQ(c->Parent(), &root);
  EXPECT_EQ(root.Count(), 2);
  delete b;
}

TEST(SceneObject, LightsTakeSlotsInTheTreeAndANinthGetsNone) {
  TGLWorld world(nullptr);
  auto* group = new TGLBaseSceneObject(nullptr);
  std::vector<TGLLightSource*> lights;
  for (int i = 0; i < 9; ++i) {
    lights.push_back(new TGLLightSource(nullptr));
    group->AppendChild(lights.back());
  }
  // A light outside a world holds no slot, ID 0. Joining the world gives the lights GL_LIGHT0 to
  // GL_LIGHT7 in tree order, and the ninth none.
  EXPECT_EQ(lights[0]->LightID(), 0u);
  world.ObjectTree().AppendChild(group);
  EXPECT_EQ(lights[0]->LightID(), static_cast<GLenum>(GL_LIGHT0));
  EXPECT_EQ(lights[7]->LightID(), static_cast<GLenum>(GL_LIGHT7));
  EXPECT_EQ(lights[8]->LightID(), 0u);

  delete lights[3];  // frees its slot for the next light that comes
  EXPECT_EQ(world.LightSlots()[3], nullptr);
  auto* late = new TGLLightSource(nullptr);
  world.ObjectTree().AppendChild(late);
  EXPECT_EQ(late->LightID(), static_cast<GLenum>(GL_LIGHT3));
  // Taking the group out of the world takes its lights' slots with it.
  world.ObjectTree().Remove(group, false);
  EXPECT_EQ(lights[0]->LightID(), 0u);
  delete group;
}

TEST(SceneObject, DestroyingAnObjectClearsTheBufferOfACameraBelowIt) {
  TGLWorld world(nullptr);
  TGLWorldBuffer buffer(nullptr);
  auto* rig = new TGLBaseSceneObject(nullptr);
  auto* camera = new TGLCamera(nullptr);
  world.CameraTree().AppendChild(rig);
  rig->AppendChild(camera);
  buffer.AssignCamera(camera);
  EXPECT_EQ(buffer.Camera(), camera);
  // Deleting the rig also destroys the camera below it, which clears the buffer's camera and
  // empties the camera tree.
  delete rig;
  EXPECT_EQ(buffer.Camera(), nullptr);
  EXPECT_EQ(world.CameraTree().Count(), 0);
}

TEST(SceneObject, BoundsAndRayHitsUseTheScaledHalfExtents) {
  TGLWorld world(nullptr);
  auto* near = new TGLBaseSceneObject(nullptr);
  auto* far = new TGLBaseSceneObject(nullptr);
  auto* hidden = new TGLBaseSceneObject(nullptr);
  world.ObjectTree().AppendChild(near);
  world.ObjectTree().AppendChild(far);
  world.ObjectTree().AppendChild(hidden);
  near->Scale().AssignXYZ(2, 2, 2);
  far->Position().AssignPointXYZ(5, 0, 0);
  hidden->Position().AssignPointXYZ(-5, 0, 0);
  hidden->SetVisible(false);
  near->AppendChild(new TGLBaseSceneObject(nullptr));
  near->Children(0)->Position().AssignPointXYZ(0, 0, 3);

  // The half extent is 0.5 per axis before scaling: with scale 2 the corner lies sqrt(3) away, and
  // sqrt(0.75) unscaled. The box is in near's own frame and takes in the child at z 3 with its own
  // ±0.5.
  EXPECT_NEAR(near->BoundingSphereRadius(), std::sqrt(3.0f), 1e-6);
  EXPECT_NEAR(near->BoundingSphereRadiusUnscaled(), std::sqrt(0.75f), 1e-6);
  const TAABB box = near->HierarchicalBox();
  EXPECT_EQ(box.max, (TAffineVector{0.5f, 0.5f, 3.5f}));
  EXPECT_EQ(box.min, (TAffineVector{-0.5f, -0.5f, -0.5f}));

  TVector point, normal;
  // From x = 10 heading along -X, the ray meets far first, at 5 + sqrt(0.75), with outward normal
  // +X.
  EXPECT_EQ(world.NearestRayHit({10, 0, 0, 1}, {-1, 0, 0, 0}, &point, &normal), far);
  ExpectVectorNear(point, {5 + std::sqrt(0.75f), 0, 0, 1});
  ExpectVectorNear(normal, {1, 0, 0, 0});
  EXPECT_EQ(world.NearestRayHit({-10, 0, 0, 1}, {1, 0, 0, 0}, nullptr, nullptr), near);  // not the hidden one
  // A ray along X at height 10 passes every object and finds none.
  EXPECT_EQ(world.NearestRayHit({0, 10, 0, 1}, {1, 0, 0, 0}, nullptr, nullptr), nullptr);
}

// Test item classes.
class TestBehaviour : public TGLBehaviour {
 public:
  // The item class object is built once on first call, with the base class's item class as its
  // parent; Meta supplies the display name.
  static const TXCollectionItemClass& Class() {
    static const TXCollectionItemClassOf<TestBehaviour, Meta> c("TestBehaviour", &TGLBehaviour::Class());
    return c;
  }
  const TXCollectionItemClass& ClassType() const override { return Class(); }

 private:
  struct Meta : TXCollectionItemClass {
    using TXCollectionItemClass::TXCollectionItemClass;
    std::string DisplayName() const override { return "Test behaviour"; }
  };
};

class TestEffect : public TGLObjectEffect {
 public:
  static const TXCollectionItemClass& Class() {
    static const TXCollectionItemClassOf<TestEffect, Meta> c("TestEffect", &TGLObjectEffect::Class());
    return c;
  }
  const TXCollectionItemClass& ClassType() const override { return Class(); }

 private:
  struct Meta : TXCollectionItemClass {
    using TXCollectionItemClass::TXCollectionItemClass;
    std::string DisplayName() const override { return "Test effect"; }
  };
};

TEST(SceneObject, BehavioursAndEffectsTakeOnlyTheirOwnKind) {
  TGLBaseSceneObject object(nullptr);
  object.SetName("Cube");
  EXPECT_EQ(object.Behaviours().GetNamePath(), "Cube.Behaviours");
  EXPECT_EQ(object.Effects().GetNamePath(), "Cube.Effects");
  // Each collection accepts only its own kind: creating an item of the other kind fails an
  // assertion.
  EXPECT_THROW(TestEffect::Class().Create(&object.Behaviours()), EAssertionFailed);
  EXPECT_THROW(TestBehaviour::Class().Create(&object.Effects()), EAssertionFailed);
  TXCollectionItem* behaviour = TestBehaviour::Class().Create(&object.Behaviours());
  TestEffect::Class().Create(&object.Effects());
  EXPECT_EQ(static_cast<TGLBaseBehaviour*>(behaviour)->OwnerBaseSceneObject(), &object);
  EXPECT_EQ(behaviour->GetNamePath(), "Cube.Behaviours[0]");
}

TEST(SceneObject, ABehaviourReadsBackOnlyItsOwnVersion) {
  TStringStream written, newer;
  TBinaryWriter toWritten(written), toNewer(newer);
  TestBehaviour original;
  original.SetName("Spin");
  original.WriteContents(toWritten);
  // newer holds only the base contents followed by a version of 1; the behaviour refuses that on
  // reading, while the full WriteContents stream reads back the name.
  original.TXCollectionItem::WriteContents(toNewer);
  toNewer.WriteInteger(1);

  TestBehaviour copy;
  written.SetPosition(0);
  TBinaryReader fromWritten(written);
  copy.ReadContents(fromWritten);
  EXPECT_EQ(copy.Name(), "Spin");
  newer.SetPosition(0);
  TBinaryReader fromNewer(newer);
  EXPECT_THROW(copy.ReadContents(fromNewer), EAssertionFailed);
}

}  // namespace
