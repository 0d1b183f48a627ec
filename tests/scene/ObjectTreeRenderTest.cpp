/*
 * Checks how a world's object tree is drawn on a recording OpenGL call table: the order of
 * children under each sorting mode, the pick names loaded while picking, the axes an object shows,
 * how proxies and render points call back into other objects, and the material sent for a custom
 * object. Each test builds drawings whose render callbacks record their names, runs one frame
 * through the fixture's buffer or calls RenderObjectTree directly, and compares the recorded names
 * or OpenGL calls. The camera, buffer and call log come from FakeFrameTest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/GLCustomSceneObject.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/GLProxyObject.h"
#include "scene/GLRenderPoint.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

// The camera looks from (0, 0, 10) down −Z at objects placed along Z.
class ObjectTreeRenderTest : public FakeFrameTest {
 protected:
  // Each drawing pushes its own name into `drawn` when rendered, so a frame's draw order can be
  // read back as a list of names. Drawings differ only in Z, so with the camera at z = 10 the
  // distances are simple: a drawing at 5 is 5 away, one at −30 is 40 away.
  TGLDirectOpenGL* AddDrawing(const std::string& name, float z, bool blended = false) {
    auto* drawing = new TGLDirectOpenGL(nullptr);
    drawing->SetName(name);
    drawing->Position().AssignPointXYZ(0, 0, z);
    drawing->SetBlend(blended);
    drawing->OnRender = [this, name](TObject*, TRenderContextInfo&) { drawn.push_back(name); };
    world.ObjectTree().AppendChild(drawing);
    return drawing;
  }

  // Names in the order the drawings' OnRender callbacks ran; tests clear it before each frame they
  // inspect.
  std::vector<std::string> drawn;
};

struct SortingCase {
  TGLObjectsSorting sorting;
  std::vector<std::string> order;
};

TEST_F(ObjectTreeRenderTest, ChildrenAreDrawnInTheOrderOfTheSorting) {
  AddDrawing("middle", 0);
  AddDrawing("far", -20, true);
  AddDrawing("near", 5);
  AddDrawing("farthest", -30);
  // Distances from the camera are near 5, middle 10, far 30 and farthest 40. osNone keeps the
  // append order, the two distance modes sort by those numbers, and osRenderBlendedLast keeps the
  // unblended drawings in append order and moves the only blended one, far, to the end.
  const SortingCase cases[] = {
      {TGLObjectsSorting::osNone, {"middle", "far", "near", "farthest"}},
      {TGLObjectsSorting::osRenderFarthestFirst, {"farthest", "far", "middle", "near"}},
      {TGLObjectsSorting::osRenderNearestFirst, {"near", "middle", "far", "farthest"}},
      {TGLObjectsSorting::osRenderBlendedLast, {"middle", "near", "farthest", "far"}},
  };
  for (const auto& c : cases) {
    world.SetObjectsSorting(c.sorting);
    drawn.clear();
    Frame();
    // The sorting's number is streamed so a failure names the case.
    EXPECT_EQ(drawn, c.order) << static_cast<int>(c.sorting);
  }
  // An object's own sorting holds for its children.
  world.ObjectTree().SetObjectsSorting(TGLObjectsSorting::osRenderNearestFirst);
  // Child 2 in append order is "near". The world is still on osRenderBlendedLast from the last
  // loop pass, which would give middle, farthest, far; the expected middle, far, farthest is
  // nearest-first order without "near", so the tree's own sorting wins.
  world.ObjectTree().Children(2)->SetVisible(false);
  drawn.clear();
  Frame();
  EXPECT_EQ(drawn, (std::vector<std::string>{"middle", "far", "farthest"}));
}

// RenderObjectTree is called directly in picking mode, bypassing Frame, so the rendering context
// has to be activated around it by hand.
TEST_F(ObjectTreeRenderTest, PickingLoadsANameThatLeadsBackToTheObject) {
  TGLDirectOpenGL* first = AddDrawing("first", 0);
  TGLDirectOpenGL* second = AddDrawing("second", 1);
  TGLContext& context = *buffer.RenderingContext();
  context.Activate();
  world.RenderObjectTree(buffer, 200, 100, TDrawState::dsPicking, nullptr);
  context.Deactivate();

  const std::vector<TGLCall> names = gl.CallsNamed("glLoadName");
  ASSERT_EQ(names.size(), 3u);  // the root and both drawings
  // The root loads the first name, so names 1 and 2 belong to the drawings in append order.
  EXPECT_EQ(world.PickNames().ObjectOf(static_cast<GLuint>(names[1].Args[0])), first);
  EXPECT_EQ(world.PickNames().ObjectOf(static_cast<GLuint>(names[2].Args[0])), second);
  // Picking masks off all four colour channels before drawing.
  EXPECT_EQ(gl.CallsNamed("glColorMask")[0], (TGLCall{"glColorMask", {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE}}));

  world.ObjectTree().Remove(second, false);
  // Once the drawing leaves the tree its pick name no longer resolves to it; the test then deletes
  // the drawing itself.
  EXPECT_EQ(world.PickNames().ObjectOf(static_cast<GLuint>(names[2].Args[0])), nullptr);
  delete second;
}

TEST_F(ObjectTreeRenderTest, AxesReachTheDepthOfViewBothWays) {
  camera->SetDepthOfView(250);
  AddDrawing("axes", 0)->SetShowAxes(true);
  Frame();
  // One stippled line pattern is set for all the axes.
  EXPECT_EQ(gl.CallsNamed("glLineStipple"), (std::vector<TGLCall>{{"glLineStipple", {1, 0xCCCC}}}));
  const std::vector<TGLCall> vertices = gl.CallsNamed("glVertex3f");
  // Four vertices per axis, X first and Z last: X's second and fourth vertices reach −250 and
  // +250, matching the depth of view set above, and Z's last reaches +250.
  ASSERT_EQ(vertices.size(), 12u);
  EXPECT_EQ(vertices[1], (TGLCall{"glVertex3f", {-250, 0, 0}}));
  EXPECT_EQ(vertices[3], (TGLCall{"glVertex3f", {250, 0, 0}}));
  EXPECT_EQ(vertices[11], (TGLCall{"glVertex3f", {0, 0, 250}}));
  EXPECT_EQ(gl.CallsNamed("glColor3f")[0], (TGLCall{"glColor3f", {0.5, 0, 0}}));
  // Every attribute push has a pop, so drawing the axes leaves the GL state as it found it.
  EXPECT_EQ(gl.CallsNamed("glPushAttrib").size(), gl.CallsNamed("glPopAttrib").size());
}

// The master is compiled into a list, but a proxy runs the master's render code directly and marks
// it with rci.proxySubObject. With osNone the proxy, appended second, draws last, so underProxy
// keeps the proxy's value.
TEST_F(ObjectTreeRenderTest, AProxyDrawsItsMasterWithoutItsListAndCannotRecurse) {
  TGLDirectOpenGL* master = AddDrawing("master", 0);
  master->SetUseBuildList(true);
  bool underProxy = false;
  master->OnRender = [&](TObject*, TRenderContextInfo& rci) {
    drawn.push_back("master");
    underProxy = rci.proxySubObject;
  };
  auto* proxy = new TGLProxyObject(nullptr);
  world.ObjectTree().AppendChild(proxy);
  proxy->SetMasterObject(master);
  world.SetObjectsSorting(TGLObjectsSorting::osNone);
  Frame();
  EXPECT_EQ(drawn, (std::vector<std::string>{"master", "master"}));
  EXPECT_TRUE(underProxy);  // the proxy drew last, without a list

  // A master that holds its own proxy is drawn once through it.
  auto* loop = new TGLProxyObject(nullptr);
  // This proxy sits inside its own master. Exactly three draws per frame show that the
  // self-reference does not recurse without end.
  master->AppendChild(loop);
  loop->SetMasterObject(master);
  drawn.clear();
  Frame();
  EXPECT_EQ(drawn.size(), 3u);  // inside the master, then twice through the other proxy

  // Deleting the master clears the other proxy's link to it, leaving that proxy with no master.
  delete master;
  EXPECT_EQ(proxy->MasterObject(), nullptr);
}

TEST_F(ObjectTreeRenderTest, ARenderPointCallsItsCallbacksAndReleasesThemLastFirst) {
  std::vector<std::string> calls;
  auto* point = new TGLRenderPoint(nullptr);
  world.ObjectTree().AppendChild(point);
  point->RegisterCallBack([&](TObject*, TRenderContextInfo&) { calls.push_back("render 1"); },
                          [&](TObject*) { calls.push_back("release 1"); });
  point->RegisterCallBack([&](TObject*, TRenderContextInfo&) { calls.push_back("render 2"); },
                          [&](TObject*) { calls.push_back("release 2"); });
  Frame();
  delete point;
  // Render callbacks run in registration order during the frame; release callbacks run when the
  // point is destroyed, in reverse order.
  EXPECT_EQ(calls, (std::vector<std::string>{"render 1", "render 2", "release 2", "release 1"}));
}

// A custom object whose drawing is recorded.
class Marker : public TGLCustomSceneObject {
 public:
  using TGLCustomSceneObject::TGLCustomSceneObject;
  // One vertex is enough geometry to make the object draw, so the test can look at the material
  // and list calls around it.
  void DrawGeometry(TRenderContextInfo&) override { GL().Vertex3f(0, 0, 0); }
};

TEST_F(ObjectTreeRenderTest, ACustomObjectIsDrawnWithTheDefaultMaterial) {
  auto* marker = new Marker(nullptr);
  world.ObjectTree().AppendChild(marker);
  Frame();
  const std::vector<TGLCall> colours = gl.CallsNamed("glMaterialfv");
  // Of the four material values, index 1 is ambient and index 2 is diffuse, both on the front
  // face.
  ASSERT_EQ(colours.size(), 4u);  // front face only: the buffer culls back faces
  EXPECT_EQ(colours[1].Args[0], GL_FRONT);
  EXPECT_EQ(colours[1].Args[1], GL_AMBIENT);
  EXPECT_EQ(colours[2].Args[1], GL_DIFFUSE);
  EXPECT_EQ(gl.CallsNamed("glPolygonMode"), (std::vector<TGLCall>{{"glPolygonMode", {GL_FRONT, GL_FILL}}}));
  // A single glNewList shows the geometry was compiled into a display list on the first frame.
  EXPECT_EQ(gl.CallsNamed("glNewList").size(), 1u);

  buffer.SetLighting(false);
  buffer.SetFaceCulling(false);
  Frame();
  // With lighting off the colour goes out as one glColor4fv.
  EXPECT_EQ(gl.CallsNamed("glColor4fv").size(), 1u);
  EXPECT_EQ(gl.CallsNamed("glMaterialfv").size(), 4u);  // the back face, lit
  EXPECT_EQ(gl.CallsNamed("glMaterialfv")[0].Args[0], GL_BACK);
}

}  // namespace
