// The table menus and the Tools and Control menus of the window as the
// program builds it: every item runs a command, and the commands reach the
// project, the tables and the menus through the window.
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "controls/buttons/OfficeColorPanel.h"
#include "fixtures/model/GeometryFixtures.h"
#include "main/help/ColorPicker.h"
#include "model/tables/TableFilling.h"
#include "platform/Action.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// The named items under a menu, sub-menus included.
void CollectItems(const QMenu& menu, std::vector<TAction*>& items) {
  // Sub-menus are searched before the action itself is checked. Plain QActions and TActions with
  // no object name are left out.
  for (QAction* action : menu.actions()) {
    if (action->menu()) CollectItems(*action->menu(), items);
    if (auto* item = dynamic_cast<TAction*>(action); item && !item->objectName().isEmpty()) items.push_back(item);
  }
}

// The solid is taken by value, so the caller's solid is untouched; every vertex moves dx along x
// and the copy is renamed.
tAlakzat Shifted(tAlakzat solid, float dx, const char* name) {
  for (tCsucs& c : solid.Csucsok) c.X += dx;
  solid.Nev = name;
  return solid;
}

class ToolsCommandsTest : public MainWindowTest {
 protected:
  // Replaces the whole project, makes the first solid current, then refreshes the views and the
  // menu states to match.
  void SetProject(std::vector<tAlakzat> solids) {
    ProjectState& state = window->State();
    state.Alakzatok = std::move(solids);
    state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
    state.AktAlakzat = 0;
    LoadProjectViews(state, window->GetHost());
    window->GetHost().MenukEngedelyezese();
    // What the command itself marks is what counts.
    state.Modositott = false;
  }
  // Replaces the message dialog service: every question's text is recorded and answered with the
  // given code, and no dialog is shown.
  void AnswerEveryQuestion(int answer) {
    SetMessageDialogService([this, answer](const MessageRequest& request) {
      questions.push_back(request.Text);
      return answer;
    });
  }
  ITable& Table(const char* name) { return window->GetHost().Table(name); }
  std::vector<std::string> questions;
};

TEST_F(ToolsCommandsTest, EveryItemOfTheTableToolsInsertAndControlMenusRunsACommand) {
  std::vector<TAction*> items;
  for (const char* popup : {"pm_CsucsLista", "pm_ElLista", "pm_LapLista", "pm_FoliaLista"})
    CollectItems(*Named<QMenu>(popup), items);
  const std::size_t tableItems = items.size();
  for (const char* menu : {"mi_Beszuras", "mi_Eszkozok", "mi_Kontroll"})
    CollectItems(*Named<QAction>(menu)->menu(), items);
  // The counts for the four table popups, in the order they are listed above.
  EXPECT_EQ(tableItems, 14u + 14u + 17u + 4u);
  for (TAction* item : items) {
    // Options belongs to the start-up's settings dialog.
    if (item->objectName() == "mi_Beallitasok") continue;
    // An empty std::function tests false, so any item without a handler fails here.
    EXPECT_TRUE(item->OnExecute) << item->objectName().toStdString();
  }
}

TEST_F(ToolsCommandsTest, DeleteAllFacesAskedAndAnsweredYesLeavesOnlyTheNewRow) {
  SetProject({fixtures::Cube()});
  AnswerEveryQuestion(mrOk);
  window->RunHandler("mi_OsszesLapTorlese");
  ASSERT_EQ(questions, std::vector<std::string>{"Are You Sure You Want to Delete?"});
  EXPECT_TRUE(window->State().Alakzatok[0].Lapok.empty());
  // With every face deleted, the table still keeps one row whose first cell is "?".
  EXPECT_EQ(Table("sg_Lapok").RowCount(), 1);
  EXPECT_EQ(Table("sg_Lapok").CellText(1, 0), "?");
  EXPECT_TRUE(window->State().Modositott);
}

TEST_F(ToolsCommandsTest, ModifyFaceColorTakesThePickersChoiceOnlyOnOk) {
  SetProject({fixtures::Cube()});
  Table("sg_Lapok").SetCurrentRow(2);
  const TColor before = window->State().Alakzatok[0].Lapok[2].Szin;
  for (const bool ok : {false, true}) {
    // Queued before the handler, so it runs inside the picker's modal loop. It sets the colour and
    // presses Cancel on the first pass and OK on the second, so the face keeps its colour first
    // and takes 0x00336699 second.
    QTimer::singleShot(0, [ok] {
      auto* picker = dynamic_cast<Tf_GetColor*>(QApplication::activeModalWidget());
      ASSERT_NE(picker, nullptr) << "the program's colour picker";
      picker->ColorPanel().SetColor(0x00336699);
      ok ? picker->b_OkClick() : picker->b_MegseClick();
    });
    window->RunHandler("mi_LapSzinModositas");
    const tLap& face = window->State().Alakzatok[0].Lapok[2];
    EXPECT_EQ(face.Szin, ok ? 0x00336699u : before);
  }
  EXPECT_EQ(window->State().Alakzatok[0].Lapok[1].Szin, before) << "only the current row";
}

TEST_F(ToolsCommandsTest, MergeSolidsJoinsTwoCubesIntoTheFirstAndListsOne) {
  SetProject({fixtures::Cube(), Shifted(fixtures::Cube(), 1, "Second")});
  window->RunHandler("mi_Osszefesules");
  const ProjectState& state = window->State();
  ASSERT_EQ(state.AlakzatSzam, 1);
  // Two cubes of eight vertices each, sharing four corners, give 16 - 4 = 12; the table shows one
  // row more than that.
  EXPECT_EQ(state.Alakzatok[0].Csucsok.size(), 12u) << "the four shared corners matched";
  EXPECT_EQ(window->GetHost().ItemList("clb_AlakzatLista").Count(), 1);
  EXPECT_EQ(Table("sg_Csucsok").RowCount(), 13);
  EXPECT_TRUE(state.Modositott);
}

TEST_F(ToolsCommandsTest, MergeOfASingleSolidIsRefusedWithItsMessage) {
  SetProject({fixtures::Cube()});
  AnswerEveryQuestion(mrOk);
  window->RunHandler("mi_Osszefesules");
  EXPECT_EQ(questions, std::vector<std::string>{"There is only One Solid in the Project!"});
  // SetProject cleared Modositott, so a refused merge must leave it false.
  EXPECT_FALSE(window->State().Modositott);
}

TEST_F(ToolsCommandsTest, ControlTogglesCopyTheirTickAndLeaveTheProjectUnmodified) {
  SetProject({fixtures::Cube()});
  ProjectState& state = window->State();
  const struct {
    const char* item;
    bool ProjectState::*option;
  } toggles[] = {{"mi_AzonosSikMetszoSokszoglapok", &ProjectState::KontrollAzonosSik},
                 {"mi_OnatmetszoLapok", &ProjectState::KontrollOnatmetszes},
                 {"mi_SikTores", &ProjectState::KontrollSikTores}};
  // Each item is triggered twice. The state must follow the tick both ways, and the second trigger
  // restores the starting value for the next item.
  for (const auto& toggle : toggles) {
    QAction* item = Named<QAction>(toggle.item);
    const bool was = item->isChecked();
    item->trigger();
    EXPECT_EQ(item->isChecked(), !was) << toggle.item;
    EXPECT_EQ(state.*toggle.option, !was) << toggle.item;
    item->trigger();
    EXPECT_EQ(state.*toggle.option, was) << toggle.item;
  }
  EXPECT_FALSE(state.Modositott);
}

TEST_F(ToolsCommandsTest, EdgesFromFacesFollowTheScopeSwitch) {
  SetProject({fixtures::Cube(), Shifted(fixtures::Cube(), 3, "Second")});
  for (const bool all : {false, true}) {
    // With tb_MultiVezerlo off, only the current solid gets edges from its faces; with it on, the
    // second solid gets its 12 as well.
    Named<QAction>("tb_MultiVezerlo")->setChecked(all);
    window->RunHandler("mi_ElekLapokAlapjan");
    EXPECT_EQ(window->State().Alakzatok[0].Elek.size(), 12u);
    EXPECT_EQ(window->State().Alakzatok[1].Elek.size(), all ? 12u : 0u);
  }
  // Thirteen rows: one more than the first solid's 12 edges.
  EXPECT_EQ(Table("sg_Elek").RowCount(), 13);
}

}  // namespace
