/*
 * Tests the data tree page and the description handlers that share it. LoadDataTree builds each
 * solid's numbered node with three empty category nodes. ExpandDataTreeNode fills a node's
 * children from the solid's current data on the first call and adds nothing on later calls. The
 * fixture values are picked so the computed distance, edge direction and face lines can be checked
 * by hand.
 */
#include "main/pages/DataTreePage.h"

#include <QTreeWidget>

#include "fixtures/model/GeometryFixtures.h"
#include "main/pages/DescriptionPage.h"
#include "tests/main/pages/PagesFixture.h"

namespace {

class DataTreePageTest : public PagesTest {
 protected:
  // A solid with vertices (3, 4, 0), (1, 1, 1), (2, 3, 5), the edge 2-3 and
  // a triangle in the plane z = 0; a second solid without vertices.
  void SetUp() override {
    PagesTest::SetUp();
    MakeSolids({"Cube", "Empty"});
    tAlakzat& solid = Solid(0);
    for (auto [x, y, z] : {std::array<float, 3>{3, 4, 0}, {1, 1, 1}, {2, 3, 5}})
      solid.Csucsok.push_back(fixtures::PlainVertex(x, y, z));
    // Edge ends are 1-based vertex numbers. Edge 2-3 runs from (1, 1, 1) to (2, 3, 5), giving
    // direction (1, 2, 4).
    solid.Elek.push_back({2, 3});
    tLap face;
    face.Csucsok = {1, 2, 3};
    // Konvex = 0 makes the face's last computed line read (Concave).
    face.Konvex = 0;
    solid.Lapok.push_back(face);
    LoadDataTree(state, host, tree);
  }
  // Returns the node it expanded so calls can be chained down a path, for example solid, then
  // category, then element.
  QTreeWidgetItem* Expand(QTreeWidgetItem* node) {
    ExpandDataTreeNode(state, host, *node);
    return node;
  }
  // Reads only the first column of the direct children; deeper levels are not compared.
  static QStringList Texts(const QTreeWidgetItem* node) {
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i) texts << node->child(i)->text(0);
    return texts;
  }
  QTreeWidget tree;
};

TEST_F(DataTreePageTest, LoadingShowsEverySolidWithItsThreeCategoriesNotYetFilled) {
  // Two solids give two numbered top nodes. The first category is still childless, and the load
  // runs inside one busy and one default cursor call.
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(tree.topLevelItem(0)->text(0), "1. Cube");
  EXPECT_EQ(tree.topLevelItem(1)->text(0), "2. Empty");
  EXPECT_EQ(Texts(tree.topLevelItem(0)),
            (QStringList{"The Distance of the Vertices From the Origin", "Parametic Equation of the Edges",
                         "General Equation of the Faces"}));
  EXPECT_EQ(tree.topLevelItem(0)->child(0)->childCount(), 0);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.CountCalls("DefaultCursor"), 1);
}

TEST_F(DataTreePageTest, ExpandingLevelByLevelComputesEachNodeOnce) {
  QTreeWidgetItem* solid = Expand(tree.topLevelItem(0));
  QTreeWidgetItem* vertices = Expand(solid->child(0));
  EXPECT_EQ(Texts(vertices), (QStringList{"1. Vertex", "2. Vertex", "3. Vertex"}));
  QTreeWidgetItem* first = Expand(vertices->child(0));
  // sqrt(3*3 + 4*4 + 0*0) = 5, printed with six decimals.
  EXPECT_EQ(Texts(first), QStringList{"OP = 5.000000"});

  QTreeWidgetItem* edge = Expand(Expand(solid->child(1))->child(0));
  // The direction is vertex 3 minus vertex 2: (2-1, 3-1, 5-1) = (1, 2, 4).
  EXPECT_EQ(Texts(edge), (QStringList{"X = X0 + 1.000000 * t", "Y = Y0 + 2.000000 * t", "Z = Z0 + 4.000000 * t"}));
  QTreeWidgetItem* face = Expand(Expand(solid->child(2))->child(0));
  // The face expands to six lines: the general form first and the convexity note last. The lines
  // between are not checked here.
  EXPECT_EQ(face->childCount(), 6);
  EXPECT_EQ(face->child(0)->text(0), "Ax + By + Cz + D = 0");
  EXPECT_EQ(face->child(5)->text(0), "(Concave)");

  // A second expansion of every level adds nothing.
  for (QTreeWidgetItem* node : {solid, vertices, first, edge, face}) {
    const QStringList before = Texts(node);
    Expand(node);
    EXPECT_EQ(Texts(node), before) << node->text(0).toStdString();
  }
  EXPECT_EQ(Texts(solid->child(1)), QStringList{"1. Edge"});
}

TEST_F(DataTreePageTest, ASolidWithoutVerticesOrACategoryWithoutElementsExpandsToNothing) {
  QTreeWidgetItem* empty = Expand(tree.topLevelItem(1));
  // Each category of the solid without vertices or edges expands to nothing.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Expand(empty->child(c))->childCount(), 0) << c;

  // The tree sees the cleared edges only after a reload. Then the edge category is empty while the
  // face category still lists its one face.
  Solid(0).Elek.clear();
  LoadDataTree(state, host, tree);
  QTreeWidgetItem* solid = Expand(tree.topLevelItem(0));
  EXPECT_EQ(Expand(solid->child(1))->childCount(), 0);
  EXPECT_EQ(Expand(solid->child(2))->childCount(), 1);
}

TEST_F(DataTreePageTest, EveryKeyLetGoInADescriptionStoresItAndTheHintWaitsForAnUntintedBar) {
  host.SetText("re_Leiras", "A cube.");
  // The key-up copies re_Leiras into the current solid's Leiras and marks the project modified.
  DescriptionKeyUp(state, host);
  EXPECT_EQ(Solid(0).Leiras, "A cube.");
  EXPECT_TRUE(state.Modositott);
  host.SetText("re_ProjectIsmerteto", "Solids of a lesson");
  ProjectInfoKeyUp(state, host);
  EXPECT_EQ(state.ProjectLeiras, "Solids of a lesson");

  // While sb_Info has a colour other than clBtnFace, neither enter handler writes a hint.
  host.SetColor("sb_Info", 0x009696FF);
  DescriptionEnter(host);
  ProjectInfoEnter(host);
  EXPECT_EQ(host.StatusText, "");
  host.SetColor("sb_Info", clBtnFace);
  DescriptionEnter(host);
  EXPECT_EQ(host.StatusText, "Edit Description");
  ProjectInfoEnter(host);
  EXPECT_EQ(host.StatusText, "Edit Project Info");

  ProjectState none;
  // With no solids, the description key-up leaves Modositott false.
  DescriptionKeyUp(none, host);
  EXPECT_FALSE(none.Modositott);
}

}  // namespace
