// The View menu and the display tool bars in the real window: keys and
// clicks run each handler once, both copies of a switch agree, the culling
// items stay ticked when chosen again, the background colour's round trip
// through the picker and the Options default, the editing panel and the
// tool bars.
#include <QContextMenuEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/buttons/OfficeColorPanel.h"
#include "fixtures/main/TestSettings.h"
#include "main/help/ColorPicker.h"
#include "main/settings/OptionsDialog.h"
#include "model/ProjectLifecycle.h"
#include "platform/Action.h"
#include "scene/platform/GLWorldViewer.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// Adds two solids to the real window, leaving the second one current. The observer counts each
// command the window runs, so a test can check that one key or click ran exactly one handler.
class ViewCommandsInMainWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ProjectState& state = window->State();
    UjAlakzatFelvetel(state, window->GetHost(), "First");
    UjAlakzatFelvetel(state, window->GetHost(), "Second");
    window->SetCommandObserver([this] { ++commands; });
  }

  bool Ticked(const char* action) const { return window->Action(action)->isChecked(); }
  const tAlakzat& Solid(int i) const { return window->State().Alakzatok[static_cast<std::size_t>(i)]; }

  // `widgetForAction` returns the widget the tool bar created for the action. `qobject_cast`
  // returns null if that widget is not a `QToolButton`.
  QToolButton* ToolButton(const char* bar, const char* action) const {
    return qobject_cast<QToolButton*>(Named<QToolBar>(bar)->widgetForAction(window->Action(action)));
  }

  // Answers the colour picker's next showing with `colour` and OK.
  void PickNext(TColor colour) {
    QTimer::singleShot(0, window.get(), [colour] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* picker = dynamic_cast<Tf_GetColor*>(widget); picker && picker->isVisible()) {
          picker->ColorPanel().SetColor(colour);
          picker->b_OkClick();
        }
    });
  }

  int commands = 0;
};

TEST_F(ViewCommandsInMainWindow, F2RunsItsHandlerOnceAndBothCopiesFollowTheCurrentSolid) {
  // The starting value is read first so the test holds either way. The flag is cleared so the
  // check shows that the key set it.
  const std::uint8_t shown = Solid(1).CsucsokMutat;
  window->State().Modositott = false;
  QTest::keyClick(window.get(), Qt::Key_F2);
  EXPECT_EQ(commands, 1);
  EXPECT_EQ(Solid(1).CsucsokMutat, !shown);
  EXPECT_EQ(Solid(0).CsucsokMutat, shown) << "the scope switch is up";
  EXPECT_EQ(Ticked("tb_CsucsMutat"), !shown);
  EXPECT_EQ(Ticked("mi_CsucsokMegjelenitese"), !shown);
  EXPECT_TRUE(window->State().Modositott);

  // Clicking the tool bar's copy is the second command, and it reverses F2.
  QTest::mouseClick(ToolButton("tb_AlakzatMegjelenese", "tb_CsucsMutat"), Qt::LeftButton);
  EXPECT_EQ(commands, 2);
  EXPECT_EQ(Solid(1).CsucsokMutat, shown);
  // `CsucsokMutat` is a `uint8_t`, so it is compared with the bool tick through `!= 0`.
  EXPECT_EQ(Ticked("mi_CsucsokMegjelenitese"), shown != 0);
}

TEST_F(ViewCommandsInMainWindow, WithTheScopeSwitchDownF4ActsOnEverySolid) {
  // F8 lowers the scope switch and ticks both its copies, so F4 then flips `LapokMutat` on both
  // solids. The two keys make two commands.
  QTest::keyClick(window.get(), Qt::Key_F8);
  EXPECT_TRUE(Ticked("tb_MultiVezerlo"));
  EXPECT_TRUE(Ticked("mi_MultiVezerlo"));
  const std::uint8_t shown = Solid(1).LapokMutat;
  QTest::keyClick(window.get(), Qt::Key_F4);
  EXPECT_EQ(Solid(0).LapokMutat, !shown);
  EXPECT_EQ(Solid(1).LapokMutat, !shown);
  EXPECT_EQ(commands, 2);
}

TEST_F(ViewCommandsInMainWindow, ACullingItemChosenAgainStaysTicked) {
  // Choosing mode 1 twice leaves it chosen and ticked instead of toggling it off. Both copies,
  // `mi_MenuPozLapRajzol` and `mi_PozLapRajzol`, follow.
  QTest::keyClick(window.get(), Qt::Key_F10, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_F10, Qt::ControlModifier);
  EXPECT_EQ(window->State().LapRajzolasMod, 1);
  EXPECT_TRUE(Ticked("mi_MenuPozLapRajzol"));
  EXPECT_TRUE(Ticked("mi_PozLapRajzol"));
  EXPECT_FALSE(Ticked("mi_MenuMindenLapRajzol"));
  EXPECT_FALSE(Ticked("mi_MindenLapRajzol"));
  window->Action("mi_MindenLapRajzol")->trigger();
  EXPECT_EQ(window->State().LapRajzolasMod, 0);
  EXPECT_TRUE(Ticked("mi_MenuMindenLapRajzol"));
  EXPECT_FALSE(Ticked("mi_MenuPozLapRajzol"));
}

TEST_F(ViewCommandsInMainWindow, TheBackgroundsDefaultReturnsWhenTheButtonsFaceIsClicked) {
  Host& host = window->GetHost();
  auto* button = Named<TVcOfficeColorButton>("cb_HatterSzin");
  // The first pick sets both the button and the view's background to 0x00204060.
  PickNext(0x00204060);
  window->Action("mi_HatterSzin")->trigger();
  EXPECT_EQ(host.Color("cb_HatterSzin"), 0x00204060u);
  EXPECT_EQ(host.BackgroundColor(), 0x00204060u);

  // Set as Default Color, opened on the button by a right click.
  QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5}, button->mapToGlobal(QPoint(5, 5)));
  QMenu* popup = window->findChild<QMenu*>("pm_AlapSzin");
  // The timer closes the popup once it is shown, so `sendEvent` returns before the default item is
  // triggered directly.
  QTimer::singleShot(0, popup, [popup] { popup->close(); });
  QApplication::sendEvent(&button->MainButton(), &request);
  window->Action("mi_AlapertelmezettHatter")->trigger();
  EXPECT_EQ(host.Color("f_Beallitas.cb_HatterSzin"), 0x00204060u);

  // A second pick moves the background away. Clicking the button's face must then bring back the
  // stored default 0x00204060 on both the button and the view.
  PickNext(0x00A0B0C0);
  window->Action("mi_HatterSzin")->trigger();
  EXPECT_EQ(host.BackgroundColor(), 0x00A0B0C0u);
  QTest::mouseClick(&button->MainButton(), Qt::LeftButton);
  EXPECT_EQ(host.Color("cb_HatterSzin"), 0x00204060u);
  EXPECT_EQ(host.BackgroundColor(), 0x00204060u);
}

TEST_F(ViewCommandsInMainWindow, CtrlPHidesTheEditingPanelAndTheViewWidens) {
  auto* panel = Named<QWidget>("p_Vezerlok");
  const int before = window->GLViewer().width();
  QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(Ticked("tb_SzerkPanel"));
  EXPECT_FALSE(Ticked("mi_SzerkPanel"));
  // The viewer widens only after the layout is updated, which may happen later, so `QTRY_VERIFY`
  // polls until the width exceeds the old value.
  QTRY_VERIFY(window->GLViewer().width() > before);
  QTest::mouseClick(ToolButton("tb_SzerkInfoPanel", "tb_SzerkPanel"), Qt::LeftButton);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(Ticked("mi_SzerkPanel"));
}

TEST_F(ViewCommandsInMainWindow, AToolbarsItemHidesAndShowsItsToolBar) {
  // Each trigger flips the item: the first unticks it and hides tb_Navigator, and the second shows
  // it again.
  window->Action("mi_Navigator")->trigger();
  EXPECT_FALSE(Ticked("mi_Navigator"));
  EXPECT_FALSE(Named<QToolBar>("tb_Navigator")->isVisible());
  window->Action("mi_Navigator")->trigger();
  EXPECT_TRUE(Named<QToolBar>("tb_Navigator")->isVisible());
}

TEST_F(ViewCommandsInMainWindow, TheNavigatorMovesBetweenTheSolids) {
  // At the last solid, Next is disabled. After First, Previous is disabled and Next is enabled.
  ASSERT_EQ(window->State().AktAlakzat, 1);
  EXPECT_FALSE(window->Action("tb_Kovetkezo")->isEnabled());
  window->Action("tb_Elso")->trigger();
  EXPECT_EQ(window->State().AktAlakzat, 0);
  EXPECT_TRUE(window->Action("tb_Kovetkezo")->isEnabled());
  EXPECT_FALSE(window->Action("tb_Elozo")->isEnabled());
}

TEST(ViewCommandsAcrossRuns, AToolBarHiddenStaysHiddenAfterARestartWithTheSameSettings) {
  // The settings file lives in a temporary folder, so the two windows share it without touching
  // the user's settings.
  QTemporaryDir dir;
  StartupOptions options;
  options.SettingsFile = dir.filePath("registry.ini").toStdString();
  options.HelpFolder = VEXOR_HELP_DIR;
  ASSERT_TRUE(WriteTestSettings(QString::fromStdString(options.SettingsFile), {.SolidInNewProject = false}));
  {
    auto window = BuildMainWindow(options);
    window->show();
    window->Action("mi_Navigator")->trigger();
    ASSERT_TRUE(window->findChild<QToolBar*>("tb_Navigator")->isHidden());
    window->f_Beallitas()->BeallitasokMentese();
  }
  auto again = BuildMainWindow(options);
  again->show();
  EXPECT_TRUE(again->findChild<QToolBar*>("tb_Navigator")->isHidden());
  EXPECT_FALSE(again->Action("mi_Navigator")->isChecked());
  EXPECT_FALSE(again->findChild<QToolBar*>("tb_Animacio")->isHidden()) << "the others as they were";
}

}  // namespace
