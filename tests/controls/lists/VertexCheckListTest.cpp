// The face editor's vertex check list of a solid with 100,000 vertices, on a
// real check-list box filled by the vertex filler: its items are made on
// demand, hold one byte of state each, and take the greying of a face
// modification and of the user's ticks as the faces page applies them.
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/lists/CheckListItems.h"
#include "fixtures/FakeHost.h"
#include "fixtures/FakeItemList.h"
#include "model/geometry/Predicates.h"
#include "model/tables/TableFilling.h"

namespace {

constexpr int kVertices = 100'000;

// Vertices on a 100 x 1000 lattice, even numbers in the plane z = 0, odd
// ones at z = 1; vertex 7 has a label.
ProjectState LatticeProject() {
  ProjectState state;
  tAlakzat& solid = state.Alakzatok.emplace_back();
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  for (int i = 0; i < kVertices; ++i) {
    tCsucs v;
    v.X = static_cast<float>(i % 100);
    v.Y = static_cast<float>(i / 100);
    v.Z = (i + 1) % 2 == 0 ? 0.0f : 1.0f;
    v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
    solid.Csucsok.push_back(v);
  }
  solid.CsucsCimkek = {"Apex"};
  solid.Csucsok[6].Cimke = 1;
  return state;
}

class ListHost : public FakeHost {
 public:
  explicit ListHost(TVcCheckListBox& faceList) : faceItems(faceList) {}
  IItemList& ItemList(std::string_view control) override {
    return control == "clb_LapCsucsok" ? faceItems : FakeHost::ItemList(control);
  }
  CheckListItems faceItems;
};

class VertexCheckListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.setObjectName("clb_LapCsucsok");
    list.resize(68, 300);
    host.UseDefaultSettings();
    CsucsAdatokBetoltese(state, host);
  }

  // Part of the faces page: the modification of a face with these vertices
  // opens (every vertex in the face's plane tickable, the face's own ticked,
  // all but the last of them greyed), inside one update of the items.
  void OpenFaceModification(std::vector<std::int32_t> face) {
    IItemList& items = host.ItemList("clb_LapCsucsok");
    state.UjLapCsucsok = face;
    items.BeginUpdate();
    const SubjectPlane plane(state, EditedVertexReader(state, host), 0);
    for (int v = 1; v <= kVertices; ++v) {
      items.SetChecked(v - 1, false);
      items.SetItemEnabled(v - 1, plane.Contains(v));
    }
    for (std::int32_t v : face) {
      items.SetItemEnabled(v - 1, true);
      items.SetChecked(v - 1, true);
    }
    for (std::size_t k = 0; k + 1 < face.size(); ++k) items.SetItemEnabled(face[k] - 1, false);
    items.SetItemEnabled(face.back() - 1, true);
    items.EndUpdate();
  }

  // The check-list click for three or more ticked vertices.
  void Ticked(int item) {
    IItemList& items = host.ItemList("clb_LapCsucsok");
    items.BeginUpdate();
    if (items.Checked(item)) state.UjLapCsucsok.push_back(item + 1);
    const SubjectPlane plane(state, EditedVertexReader(state, host), 0);
    for (int v = 1; v <= kVertices; ++v) items.SetItemEnabled(v - 1, plane.Contains(v));
    for (std::size_t k = 0; k + 1 < state.UjLapCsucsok.size(); ++k)
      items.SetItemEnabled(state.UjLapCsucsok[k] - 1, false);
    items.EndUpdate();
  }

  TVcCheckListBox list;
  ProjectState state = LatticeProject();
  ListHost host{list};
};

TEST_F(VertexCheckListTest, ItemsComeFromTheModelOnDemand) {
  ASSERT_EQ(list.Count(), kVertices);
  EXPECT_EQ(list.Text(0).toStdString(), "1");
  EXPECT_EQ(list.Text(6).toStdString(), "Apex");
  EXPECT_EQ(list.Text(kVertices - 1).toStdString(), "100000");
  EXPECT_TRUE(list.ItemEnabled(kVertices - 1));
  EXPECT_FALSE(list.Checked(kVertices - 1));
  EXPECT_EQ(list.ItemIndex(), -1);
  // A vertex added by the editor: its item carries the text it was given.
  host.ItemList("clb_LapCsucsok").Add("100001");
  EXPECT_EQ(list.Text(kVertices).toStdString(), "100001");
  EXPECT_THROW((void)list.Text(kVertices + 1), std::out_of_range);
  host.ItemList("clb_LapCsucsok").Delete(kVertices);
  EXPECT_EQ(list.Count(), kVertices);
}

TEST_F(VertexCheckListTest, FaceModificationGreysTheVerticesOutsideItsPlane) {
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  QSignalSpy changes(list.model(), &QAbstractItemModel::dataChanged);
  OpenFaceModification({2, 4, 202, 8});  // in the plane z = 0
  EXPECT_EQ(changes.count(), 1) << "one update of the items";
  int enabled = 0, checked = 0;
  for (int i = 0; i < kVertices; ++i) {
    enabled += list.ItemEnabled(i) ? 1 : 0;
    checked += list.Checked(i) ? 1 : 0;
  }
  EXPECT_EQ(checked, 4);
  EXPECT_EQ(enabled, kVertices / 2 - 3) << "the even vertices but the face's first three";
  EXPECT_FALSE(list.ItemEnabled(0)) << "vertex 1 lies at z = 1";
  EXPECT_FALSE(list.ItemEnabled(1)) << "vertex 2 is chosen, not last";
  EXPECT_TRUE(list.ItemEnabled(7)) << "the last chosen can be taken back";
  EXPECT_TRUE(list.ItemEnabled(kVertices - 1));
  EXPECT_FALSE(list.ItemEnabled(kVertices - 2));

  // The user ticks vertex 100000: it joins the face, vertex 8 greys.
  int clicks = 0;
  list.OnClickCheck = [&](QObject*) {
    ++clicks;
    Ticked(kVertices - 1);
  };
  list.scrollTo(list.model()->index(kVertices - 1, 0));
  const QRect row = list.ItemRect(kVertices - 1);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 9, row.center().y()));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(list.Checked(kVertices - 1));
  EXPECT_EQ(state.UjLapCsucsok, (std::vector<std::int32_t>{2, 4, 202, 8, kVertices}));
  EXPECT_FALSE(list.ItemEnabled(7));
  EXPECT_TRUE(list.ItemEnabled(kVertices - 1));

  // A greyed item keeps its state under the user's click.
  const QRect odd = list.ItemRect(kVertices - 2);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(odd.left() + 9, odd.center().y()));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(list.Checked(kVertices - 2));
}

// The list scrolls sideways as far as the widest text painted: a label
// shown widens it.
TEST_F(VertexCheckListTest, ExtentGrowsWithTheTextsShown) {
  state.Alakzatok[0].CsucsCimkek[0] = "A rather long vertex label";
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  QApplication::processEvents();
  const int before = list.HorizontalExtent();
  EXPECT_GE(before, list.fontMetrics().horizontalAdvance("1 "));
  list.scrollTo(list.model()->index(6, 0));
  list.viewport()->repaint();
  QApplication::processEvents();
  EXPECT_EQ(list.HorizontalExtent(), list.fontMetrics().horizontalAdvance("A rather long vertex label "));
}

// The item-source steps the model relies on give the same on the fake list
// and on the check-list box: texts from the source, own texts kept over it
// and moved along by a deletion, a byte of state per item, errors outside.
TEST(ItemListContract, TheCheckListBoxMeetsTheFakeList) {
  const auto steps = [](IItemList& list) {
    std::vector<std::string> log;
    const auto all = [&] {
      std::string text;
      for (int i = 0; i < list.Count(); ++i)
        text += list.Text(i) + (list.Checked(i) ? "+" : "") + (list.ItemEnabled(i) ? "" : "~") + " ";
      log.push_back(text + "@" + std::to_string(list.ItemIndex()));
    };
    list.Add("old");
    list.SetItemSource(4, [](int i) { return "v" + std::to_string(i + 1); });
    all();
    list.SetText(2, "own");
    list.SetChecked(1, true);
    list.SetItemEnabled(3, false);
    list.Add("added");
    all();
    list.Delete(1);
    all();
    list.SetChecked(3, true);
    list.UntickAndEnable(3);
    all();
    list.SetItemEnabled(1, false);
    list.UntickAndEnable(99);
    all();
    try {
      list.SetChecked(9, true);
    } catch (const std::out_of_range& e) {
      log.push_back(e.what());
    }
    list.SetItemSource(-1, nullptr);
    all();
    return log;
  };
  FakeItemList fake;
  TVcCheckListBox box;
  CheckListItems real(box);
  const std::vector<std::string> expected{"v1 v2 v3 v4 @-1",     "v1 v2+ own v4~ added @-1",
                                          "v1 own v3~ added @-1", "v1 own v3 added+ @-1",
                                          "v1 own v3 added @-1",  "List index out of bounds (9)",
                                          "@-1"};
  EXPECT_EQ(steps(fake), expected);
  EXPECT_EQ(steps(real), expected);
}

// An item written back to its source's text follows the source again, on
// the fake list as on the check-list box: a label deleted from many
// vertices leaves their items no texts of their own to keep.
TEST(ItemListContract, TheSourcesTextTakesTheItemBack) {
  const auto steps = [](IItemList& list) {
    std::string prefix = "v";
    list.SetItemSource(3, [&prefix](int i) { return prefix + std::to_string(i + 1); });
    list.SetText(0, "own");
    list.SetText(1, "v2");
    list.SetText(0, "v1");
    list.SetText(2, "own");
    prefix = "w";
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
    list.SetItemSource(0, nullptr);
    return texts;
  };
  FakeItemList fake;
  TVcCheckListBox box;
  CheckListItems real(box);
  const std::vector<std::string> expected{"w1", "w2", "own"};
  EXPECT_EQ(steps(fake), expected);
  EXPECT_EQ(steps(real), expected);
}

}  // namespace
