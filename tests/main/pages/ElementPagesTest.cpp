// The Vertices, Edges and Faces pages in the real window, driven by keys:
// adds and modifies through the editors, the lock while one is pending,
// the check-lists, row moves and the keys that turn faces round.
#include <QApplication>

#include <deque>
#include <set>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/flat/FlatEdit.h"
#include "controls/flat/SpinEdit.h"
#include "controls/lists/CheckListBox.h"
#include "controls/tabs/PageControl.h"
#include "gridview/view/GridView.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/VertexEntry.h"
#include "model/tables/TableFilling.h"
#include "platform/Action.h"
#include "platform/core/NumberText.h"
#include "tests/gridview/GridMouseInput.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// Runs against the real main window. Each test starts with the window active, because focus checks
// after key clicks need it, and with one solid added under the startup name.
class ElementPagesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Every message box is answered OK at once and its text is recorded, so tests count warnings
    // and confirmations without a dialog blocking.
    SetMessageDialogService([this](const MessageRequest& request) {
      shown.push_back(request.Text);
      return mrOk;
    });
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    UjAlakzatFelvetel(window->State(), window->GetHost(), StartupFirstSolidName);
  }

  ProjectState& State() { return window->State(); }
  tAlakzat& Solid() { return State().Current(); }
  TGridView& Grid(const char* name) { return *Named<TGridView>(name); }
  // Panel 0 holds the mode caption and panel 1 the hint line, as the tests read them.
  std::string Panel(int panel) { return window->GetHost().Text("sb_Info." + std::to_string(panel)); }

  // The page in front, its table focused on `row`.
  void ShowTable(const char* page, const char* grid, int row) {
    // The page widget sits two parents below its page control, so the cast climbs twice. A null
    // result stops the test.
    auto* pages = dynamic_cast<TVcPageControl*>(Named<QWidget>(page)->parentWidget()->parentWidget());
    ASSERT_NE(pages, nullptr);
    pages->SetActivePage(Named<QWidget>(page));
    Grid(grid).setFocus();
    // Waits until the focus has arrived, because the event loop delivers it.
    QTRY_VERIFY(Grid(grid).hasFocus());
    Grid(grid).SetCurrentRow(row);
  }
  void Key(const char* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Named<QWidget>(control), key, modifiers);
  }
  QWidget* Focused() { return QApplication::focusWidget(); }

  // Vertices given straight to the model, the tables refilled.
  void Vertices(std::initializer_list<std::array<float, 3>> points) {
    for (const auto& p : points) {
      tCsucs v;
      v.X = p[0];
      v.Y = p[1];
      v.Z = p[2];
      v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
      v.ElojelX = v.ElojelY = v.ElojelZ = '+';
      Solid().Csucsok.push_back(v);
    }
    CsucsAdatokBetoltese(State(), window->GetHost());
    ElAdatokBetoltese(State(), window->GetHost());
    LapAdatokBetoltese(State(), window->GetHost());
  }

  // A table number in the pinned decimal separator.
  static std::string Fixed(double value) { return FormatFixedLocal(value, 6); }

  // Texts of every message shown, in order.
  std::deque<std::string> shown;
};

TEST_F(ElementPagesTest, ASecondVertexAtTheOriginIsRefusedAndStaysPendingWhileNoTableReacts) {
  ShowTable("ts_Csucsok", "sg_Csucsok", 0);
  EXPECT_EQ(Panel(1), "Press <ENTER> to Add New Vertex!");
  // Both adds keep the editors' initial values, so the second vertex equals the first and is
  // refused.
  Key("sg_Csucsok", Qt::Key_Return);
  EXPECT_EQ(Panel(0), "ADD NEW VERTEX");
  ASSERT_EQ(Focused(), Named<QWidget>("fe_UjCsucsX"));
  EXPECT_EQ(Panel(1), "Specify X Coordinate... (Cancel : <ESC>)");
  Key("fe_UjCsucsX", Qt::Key_Return);
  ASSERT_EQ(Focused(), Named<QWidget>("fe_UjCsucsY"));
  // Ctrl+Right moves from Y to Z just as Enter does.
  Key("fe_UjCsucsY", Qt::Key_Right, Qt::ControlModifier);
  ASSERT_EQ(Focused(), Named<QWidget>("fe_UjCsucsZ"));
  Key("fe_UjCsucsZ", Qt::Key_Return);
  ASSERT_EQ(Solid().Csucsok.size(), 1u);
  EXPECT_FALSE(State().CsucsFelvetel);
  EXPECT_TRUE(Grid("sg_Csucsok").isEnabled());

  // With one vertex, row 1 is the add row again.
  ShowTable("ts_Csucsok", "sg_Csucsok", 1);
  Key("sg_Csucsok", Qt::Key_Return);
  Key("fe_UjCsucsX", Qt::Key_Return);
  Key("fe_UjCsucsY", Qt::Key_Return);
  Key("fe_UjCsucsZ", Qt::Key_Return);
  // The refusal shows one warning and leaves the add pending, with the editors still open.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "This is an Existing Vertex!");
  EXPECT_TRUE(State().CsucsFelvetel);
  EXPECT_EQ(Solid().Csucsok.size(), 1u);

  // Pending: no table takes keys or double-clicks.
  for (const char* grid : {"sg_Csucsok", "sg_Elek", "sg_Lapok", "sg_Foliak", "sg_Konstansok"})
    EXPECT_FALSE(Grid(grid).isEnabled()) << grid;
  // A copy of the whole state. Equality afterwards proves that Enter, Del and a double-click on
  // the disabled table changed nothing.
  const ProjectState before = State();
  QTest::keyClick(&Grid("sg_Csucsok"), Qt::Key_Return);
  QTest::keyClick(&Grid("sg_Csucsok"), Qt::Key_Delete);
  grid_input::DoubleClick(Grid("sg_Csucsok"), grid_input::Inside(Grid("sg_Csucsok"), 1, 0));
  EXPECT_TRUE(State() == before);
  EXPECT_EQ(Panel(0), "ADD NEW VERTEX");

  // Esc in any coordinate editor cancels the pending add and re-enables the tables.
  Key("fe_UjCsucsZ", Qt::Key_Escape);
  EXPECT_FALSE(State().CsucsFelvetel);
  EXPECT_TRUE(Grid("sg_Csucsok").isEnabled());
}

TEST_F(ElementPagesTest, TheVertexEditorsMoveTheFocusByEnterAndCtrlArrows) {
  Vertices({{{1, 2, 3}}});
  ShowTable("ts_Csucsok", "sg_Csucsok", 0);
  Key("sg_Csucsok", Qt::Key_Return);
  EXPECT_EQ(Panel(0), "MODIFY VERTEX");
  // Each move starts where the previous one ended. Ctrl+Left on X and Ctrl+Right on the layer spin
  // stay put at the ends. Enter moves on from X and Y. Ctrl+Shift+Right does not move at all.
  const struct {
    const char* From;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* To;
  } moves[] = {
      {"fe_UjCsucsX", Qt::Key_Left, Qt::ControlModifier, "fe_UjCsucsX"},
      {"fe_UjCsucsX", Qt::Key_Right, Qt::ControlModifier, "fe_UjCsucsY"},
      {"fe_UjCsucsY", Qt::Key_Left, Qt::ControlModifier, "fe_UjCsucsX"},
      {"fe_UjCsucsX", Qt::Key_Return, Qt::NoModifier, "fe_UjCsucsY"},
      {"fe_UjCsucsY", Qt::Key_Return, Qt::NoModifier, "fe_UjCsucsZ"},
      {"fe_UjCsucsZ", Qt::Key_Right, Qt::ControlModifier, "se_CsucsFolia"},
      {"se_CsucsFolia", Qt::Key_Right, Qt::ControlModifier, "se_CsucsFolia"},
      {"se_CsucsFolia", Qt::Key_Left, Qt::ControlModifier, "fe_UjCsucsZ"},
      {"fe_UjCsucsZ", Qt::Key_Left, Qt::ControlModifier, "fe_UjCsucsY"},
      {"fe_UjCsucsY", Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, "fe_UjCsucsY"},
  };
  for (const auto& move : moves) {
    ASSERT_EQ(Focused(), Named<QWidget>(move.From)) << move.From;
    Key(move.From, move.Key, move.Modifiers);
    EXPECT_EQ(Focused(), Named<QWidget>(move.To)) << move.From << " to " << move.To;
  }
  EXPECT_TRUE(State().CsucsSzerkesztes) << "no key above commits or cancels";

  // Enter in the layer editor commits without reading the coordinates again.
  Named<TflFlatEdit>("fe_UjCsucsY")->setText("7");
  // The edit shows 7 while UjCsucs.Y holds 5. The stored Y becomes 5, so Enter in the layer editor
  // commits UjCsucs as it stands.
  State().UjCsucs.Y = 5;
  Named<QWidget>("se_CsucsFolia")->setFocus();
  Key("se_CsucsFolia", Qt::Key_Return);
  EXPECT_FALSE(State().CsucsSzerkesztes);
  EXPECT_EQ(Solid().Csucsok[0].Y, 5.0f);
  EXPECT_TRUE(shown.empty());
}

TEST_F(ElementPagesTest, AnUndefinedLetterWarnsAtOnceAndEscRestoresTheRow) {
  Vertices({{{1, 2, 3}}});
  ShowTable("ts_Csucsok", "sg_Csucsok", 0);
  EXPECT_EQ(Panel(1), "Press <ENTER> to Modify Vertex!");
  grid_input::DoubleClick(Grid("sg_Csucsok"), grid_input::Inside(Grid("sg_Csucsok"), 1, 0));
  // A double-click opens the same modify mode as Enter, but with a caption in another language
  // than the Enter path's MODIFY VERTEX.
  EXPECT_EQ(Panel(0), "CSÚCS MÓDOSÍTÁSA");
  auto* x = Named<TflFlatEdit>("fe_UjCsucsX");
  EXPECT_EQ(x->text().toStdString(), Fixed(1));
  x->selectAll();
  // The editor upper-cases the typed b. A letter naming no defined constant warns on the
  // keystroke, not on commit.
  QTest::keyClicks(x, "b");
  EXPECT_EQ(x->text().toStdString(), "B") << "upper case, as typed";
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Non-Defined Constant or Corrupt Coordinate Value!");
  EXPECT_TRUE(State().CsucsSzerkesztes);

  // Esc restores both the cell text and the vertex's X.
  Key("fe_UjCsucsX", Qt::Key_Escape);
  EXPECT_FALSE(State().CsucsSzerkesztes);
  EXPECT_EQ(Grid("sg_Csucsok").GetCellText(1, 0), Fixed(1));
  EXPECT_EQ(Solid().Csucsok[0].X, 1.0f);
  EXPECT_TRUE(Grid("sg_Csucsok").isEnabled());
}

TEST_F(ElementPagesTest, AFaceIsTickedInClickOrderAndTurnedRoundByKeys) {
  Vertices({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}, {{0, 0, 1}}});
  ShowTable("ts_Lapok", "sg_Lapok", 0);
  EXPECT_EQ(Panel(1), "Press <ENTER> to Add New Face!");
  Key("sg_Lapok", Qt::Key_Return);
  EXPECT_EQ(Panel(0), "ADD NEW FACE");
  auto* list = Named<TVcCheckListBox>("clb_LapCsucsok");
  ASSERT_EQ(Focused(), list);
  // Ticking items 3, 0, 1, 2 stores 1-based vertex numbers 4, 1, 2, 3 in click order, not list
  // order.
  for (int item : {3, 0, 1, 2}) {
    list->SetItemIndex(item);
    QTest::keyClick(list, Qt::Key_Space);
  }
  EXPECT_EQ(State().UjLapCsucsok, (std::vector<std::int32_t>{4, 1, 2, 3}));
  // The pending face shows each number followed by ';', including the last.
  EXPECT_EQ(Grid("sg_Lapok").GetCellText(1, 0), "4;1;2;3;");
  // Vertex 5 at (0, 0, 1) lies off the z = 0 plane of the first picks, so item 4 is disabled. Item
  // 0 is disabled once it is chosen and no longer the last pick.
  EXPECT_FALSE(list->ItemEnabled(4)) << "off the plane";
  EXPECT_FALSE(list->ItemEnabled(0)) << "chosen, not last";
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_EQ(Solid().Lapok.size(), 1u);
  EXPECT_FALSE(State().LapFelvetel);

  ShowTable("ts_Lapok", "sg_Lapok", 0);
  // Modositott is cleared here so the check below shows that the turning keys mark the project.
  State().Modositott = false;
  // Right rotates the face by one: {4, 1, 2, 3} becomes {3, 4, 1, 2}, the last vertex moved to the
  // front.
  Key("sg_Lapok", Qt::Key_Right);
  EXPECT_EQ(Solid().Lapok[0].Csucsok, (std::vector<std::int32_t>{3, 4, 1, 2}));
  // Space reverses the order: {3, 4, 1, 2} becomes {2, 1, 4, 3}. The committed cell has no
  // trailing ';'.
  Key("sg_Lapok", Qt::Key_Space);
  EXPECT_EQ(Solid().Lapok[0].Csucsok, (std::vector<std::int32_t>{2, 1, 4, 3}));
  EXPECT_EQ(Grid("sg_Lapok").GetCellText(1, 0), "2;1;4;3");
  EXPECT_TRUE(State().Modositott);
  EXPECT_TRUE(shown.empty());
}

TEST_F(ElementPagesTest, AnEdgeIsTickedCommittedByEnterReversedBySpaceAndDeletedByDel) {
  Vertices({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}});
  ShowTable("ts_Elek", "sg_Elek", 0);
  EXPECT_EQ(Panel(1), "Press <ENTER> to Add New Edge!");
  Key("sg_Elek", Qt::Key_Return);
  EXPECT_EQ(Panel(0), "ADD NEW EDGE");
  auto* list = Named<TVcCheckListBox>("clb_ElCsucsok");
  ASSERT_EQ(Focused(), list);
  EXPECT_EQ(Panel(1), "Specify Terminal Nodes of the Edge ! Save: <ENTER>! (Cancel : <ESC>)");
  list->SetItemIndex(0);
  QTest::keyClick(list, Qt::Key_Space);
  // Only one end is ticked, so Enter saves nothing.
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(Solid().Elek.empty()) << "one end only";
  list->SetItemIndex(2);
  QTest::keyClick(list, Qt::Key_Space);
  // Once two ends are ticked, the remaining item is disabled, and column 2 of the pending row
  // shows the second end.
  EXPECT_FALSE(list->ItemEnabled(1));
  EXPECT_EQ(Grid("sg_Elek").GetCellText(2, 0), "3");
  // Enter in the layer spin commits too. The ends are stored 1-based as 1 and 3.
  Key("se_ElFolia", Qt::Key_Return);
  ASSERT_EQ(Solid().Elek.size(), 1u);
  EXPECT_EQ(Solid().Elek[0].Csucs1, 1);
  EXPECT_EQ(Solid().Elek[0].Csucs2, 3);

  ShowTable("ts_Elek", "sg_Elek", 0);
  // Space swaps the edge's ends, and both cells follow.
  Key("sg_Elek", Qt::Key_Space);
  EXPECT_EQ(Solid().Elek[0].Csucs1, 3);
  EXPECT_EQ(Grid("sg_Elek").GetCellText(1, 0), "3");
  EXPECT_EQ(Grid("sg_Elek").GetCellText(2, 0), "1");

  // Del asks once. The OK answer lets the delete go through, and the focus returns to the table.
  Key("sg_Elek", Qt::Key_Delete);
  ASSERT_EQ(shown.size(), 1u) << "asked first";
  EXPECT_TRUE(Solid().Elek.empty());
  EXPECT_EQ(Focused(), &Grid("sg_Elek"));
}

TEST_F(ElementPagesTest, TheColourFaceTakesTheSolidDefaultAndTheLayerStaysZeroWithoutLayers) {
  Vertices({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}});
  ShowTable("ts_Lapok", "sg_Lapok", 0);
  Key("sg_Lapok", Qt::Key_Return);
  Host& host = window->GetHost();
  // The face button is set to a value apart from the solid's default. Clicking its main button
  // copies the solid's face colour from cb_AlakLapSzin.
  host.SetColor("cb_LapSzin", 0x00123456);
  auto* face = Named<TVcOfficeColorButton>("cb_LapSzin");
  QTest::mouseClick(&face->MainButton(), Qt::LeftButton);
  EXPECT_EQ(host.Color("cb_LapSzin"), host.Color("cb_AlakLapSzin"));

  auto* layer = Named<TflFlatSpinEdit>("se_LapFolia");
  layer->selectAll();
  // With no layers the spin stays at 0 whatever is typed.
  QTest::keyClicks(layer, "5");
  EXPECT_EQ(host.IntValue("se_LapFolia"), 0) << "the solid has no layers";
  // After two layers are added and the layer table is reloaded, the spin accepts 2.
  Solid().Foliak.resize(2);
  FoliaAdatokBetoltese(State(), host);
  layer->selectAll();
  QTest::keyClicks(layer, "2");
  EXPECT_EQ(host.IntValue("se_LapFolia"), 2);
  Key("se_LapFolia", Qt::Key_Escape);
  EXPECT_FALSE(State().LapFelvetel);
}

TEST_F(ElementPagesTest, MovedRowsStaySelectedOnePlaceUpInTheRealTable) {
  Vertices({{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}, {{4, 0, 0}}});
  ShowTable("ts_Csucsok", "sg_Csucsok", 3);
  TGridView& grid = Grid("sg_Csucsok");
  // Rows 2 and 3 end up selected, with row 3 current, before the move.
  grid.SetRowSelected(2, true);
  grid.SetRowSelected(3, true);
  grid.SetCurrentRow(3);
  grid.SetRowSelected(2, true);
  ASSERT_TRUE(window->Action("tb_CsucsFel")->isEnabled());
  // Moving up shifts both rows by one. The selection {2, 3} becomes {1, 2}, the current row goes
  // from 3 to 2, and the vertex with X = 2 moves from index 2 to 1.
  window->RunHandler("tb_CsucsFel");
  std::set<int> selected;
  for (int r = 0; r < grid.RowCount(); ++r)
    if (grid.RowSelected(r)) selected.insert(r);
  EXPECT_EQ(selected, (std::set<int>{1, 2}));
  EXPECT_EQ(grid.CurrentRow(), 2);
  EXPECT_EQ(Solid().Csucsok[1].X, 2.0f);
  EXPECT_EQ(grid.GetCellText(1, 1), Fixed(2));
  // Column 0 holds the 1-based row number, renumbered after the move.
  EXPECT_EQ(grid.GetCellText(0, 1), "2");
  // Both move buttons stay enabled because the moved block touches neither the top nor the bottom.
  EXPECT_TRUE(window->Action("tb_CsucsFel")->isEnabled());
  EXPECT_TRUE(window->Action("tb_CsucsLe")->isEnabled());
}

}  // namespace
