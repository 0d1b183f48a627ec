// The animation commands in the real main window: the Animation menu's
// shortcuts, the animation tool bar's buttons and AnimTimer's own ticks
// drive the run; Edit Animations opens the dialog over the window with the
// settings file as it stands.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "constructions/animation/AnimationDialog.h"
#include "controls/menus/PaintedToolBar.h"
#include "controls/system/ThreadedTimer.h"
#include "fixtures/main/TestSettings.h"
#include "gridview/view/GridView.h"
#include "main/window/ToolBarGlyphs.h"
#include "model/ProjectLifecycle.h"
#include "platform/Action.h"
#include "scene/platform/GLWorldViewer.h"
#include "tests/main/MainWindowFixture.h"
#include "tests/main/commands/PlaybackCases.h"
#include "tests/support/gui/ModalDialogRun.h"

namespace {

// Renders an icon at 16 by 16 pixels, so two icons are compared by what they show.
QImage Picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

// The window with one solid: a vertex on the X axis turning about Y from 0
// to 180 by 15, a tick every 30 ms.
class AnimationInWindow : public MainWindowTest {
 protected:
  // The window started on a settings file of the test's own, which the
  // Options dialog and Edit Animations share.
  std::unique_ptr<Tf_Main> Build() override {
    // The settings file lives in settingsDir_, which is removed along with the fixture.
    settingsFile_ = settingsDir_.filePath("registry.ini");
    // No tips dialog at startup and no solid in the new project, so SetUp adds the one solid the
    // tests use.
    WriteTestSettings(settingsFile_, {.TipsAtStartup = false, .SolidInNewProject = false});
    StartupOptions options;
    options.HelpFolder = VEXOR_HELP_DIR;
    options.SettingsFile = settingsFile_.toStdString();
    return BuildMainWindow(options);
  }

  void SetUp() override {
    MainWindowTest::SetUp();
    ProjectState& state = window->State();
    Host& host = window->GetHost();
    UjAlakzatFelvetel(state, host, StartupFirstSolidName);
    tAlakzat& solid = state.Alakzatok[0];
    // One vertex at X = 1, so the project has vertices and a turn about Y moves it.
    solid.Csucsok.push_back(tCsucs{.X = 1});
    tAnimLepes step;
    step.Tipus = AnimRotateY;
    step.Veg = 180;
    step.Novekmeny = 15;
    solid.AnimLepesek = {step};
    // One state per step; Angle reads the state of step 0.
    solid.AnimAllapotok.resize(1);
    // A tick every 30 ms, the interval each Play hands to AnimTimer.
    state.AnimLepesIntervallum = 30;
    // Running the lock routine again lets the window see the new animation step; without a step
    // tb_Play stays off, as the routine tests show.
    host.SzerkesztesZarolas();
    window->GLViewer().setFocus();
  }

  TAction& Item(const char* name) const { return *window->Action(name); }
  // Index 1 of Forgatas is the turn about Y of the solid's only step.
  float Angle() const { return window->State().Alakzatok[0].AnimAllapotok[0].Forgatas[1]; }
  bool TimerOn() const { return window->AnimTimer().Enabled(); }

  // Clicks a button of the animation tool bar as the user does.
  void ClickButton(const char* name) {
    auto* bar = Named<TVcToolBar>("tb_Animacio");
    // The tool bar's own button for the action, so the click goes through the button as a user's
    // would.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(&Item(name)));
    // An ASSERT in a void helper only ends the helper; the test goes on with the failure recorded.
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }

  // Play and Stop by their shortcuts, Prev and Next by their buttons.
  void Run(PlayCommand p) {
    switch (p) {
      // Ctrl+A toggles play and pause and Ctrl+Alt+A stops, matching the hints that ExpectShows
      // checks.
      case PlayCommand::Play: QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier); break;
      case PlayCommand::Stop: QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier); break;
      case PlayCommand::Prev: ClickButton("tb_Prev"); break;
      case PlayCommand::Next: ClickButton("tb_Next"); break;
    }
  }

  // Reached through the window, paused or stopped after the timer's first tick.
  void Reach(PlayState a) {
    ClickButton("tb_Play");
    // AnimTimer is a real timer here, so the angle leaving 0 is awaited for up to 5 s rather than
    // ticked by hand.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Angle() > 0; }, 5000)) << "the timer ticks";
    // Pressing tb_Play again while running pauses; tb_Stop ends the run and restores the solid.
    if (a == PlayState::Paused) ClickButton("tb_Play");
    if (a == PlayState::Stopped) ClickButton("tb_Stop");
  }

  void ExpectShows(PlayState a) {
    const bool running = a == PlayState::Running;
    // Paused and Running both count as prepared; only Stopped clears AnimElokeszitve.
    const bool prepared = a != PlayState::Stopped;
    EXPECT_EQ(TimerOn(), running);
    EXPECT_EQ(window->State().AnimElokeszitve, prepared);
    EXPECT_EQ(Item("mi_AnimacioStart").text(), running ? "Pause Animation" : "Play Animation");
    EXPECT_EQ(Item("tb_Play").Hint(), running ? "Pause Animation (CTRL+A)" : "Play Animation (CTRL+A)");
    // The play items show image 23 of the tool bar while running and 21 otherwise, compared by
    // pixels.
    const QImage picture = Picture(ToolBarImage(running ? 23 : 21));
    for (const char* c : {"mi_AnimacioStart", "tb_Play"}) EXPECT_EQ(Picture(Item(c).icon()), picture) << c;
    for (const char* c : {"mi_AnimacioStart", "tb_Play"}) EXPECT_TRUE(Item(c).isEnabled()) << c;
    for (const char* c : {"mi_AnimacioStop", "tb_Stop"}) EXPECT_EQ(Item(c).isEnabled(), prepared) << c;
    // Stepping by hand is offered only while paused.
    for (const char* c : {"tb_Prev", "tb_Next"}) EXPECT_EQ(Item(c).isEnabled(), a == PlayState::Paused) << c;
  }

  QTemporaryDir settingsDir_;
  QString settingsFile_;
};

TEST_F(AnimationInWindow, StartsWithTheControlTablesPicturesAndOnlyPlayEnabled) {
  const std::pair<const char*, int> pictures[] = {{"mi_AnimacioStart", 21}, {"mi_AnimacioStop", 22},
                                                  {"mi_AnimacioBeallitas", 26}, {"tb_Play", 21},
                                                  {"tb_Stop", 22}, {"tb_Prev", 24}, {"tb_Next", 25}};
  // Each item must show the tool bar image with the listed index.
  for (const auto& [item, index] : pictures) EXPECT_EQ(Picture(Item(item).icon()), Picture(ToolBarImage(index))) << item;
  ExpectShows(PlayState::Stopped);
  EXPECT_EQ(Item("tb_Stop").Hint(), "Stop Animation (CTRL+ALT+A)");
  EXPECT_EQ(Item("tb_Prev").Hint(), "Step Backward");
  EXPECT_EQ(Item("tb_Next").Hint(), "Step Forward");
}

struct Transition {
  PlayState Before;
  PlayCommand Command;
  PlayState After;
};

// Runs the window fixture once per Transition row.
class AnimationStates : public AnimationInWindow, public testing::WithParamInterface<Transition> {};

TEST_P(AnimationStates, ShortcutOrButtonTakesTheWindowToTheNextState) {
  const Transition& t = GetParam();
  SCOPED_TRACE(std::string(NameOf(t.Before)) + " x " + NameOf(t.Command));
  Reach(t.Before);
  // The angle after Reach, the base for the checks on stepping and ticking.
  const float before = Angle();
  Run(t.Command);
  ExpectShows(t.After);
  if (t.After == PlayState::Stopped) {
    EXPECT_EQ(Angle(), 0.0f) << "Stop puts the solid back";
  }
  if (t.Before == PlayState::Paused && t.After == PlayState::Paused) {
    // A paused Next or Prev moves the turn by exactly one increment of 15.
    const float step = t.Command == PlayCommand::Next ? 15.0f : -15.0f;
    EXPECT_FLOAT_EQ(Angle(), before + step) << "one tick by hand";
  }
  if (t.After == PlayState::Running) {
    // From a running state the timer must keep raising the angle past its value before the
    // command.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Angle() > before; }, 5000)) << "the timer ticks on";
  }
  if (t.After == PlayState::Paused) {
    const float paused = Angle();
    // 150 ms spans five 30 ms intervals, so an unchanged angle shows the timer is off.
    QTest::qWait(150);
    EXPECT_EQ(Angle(), paused) << "no tick while paused";
  }
}

// All 12 pairs of the 3 states and 4 commands; the name generator joins them as, for example,
// Paused_Next.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationStates,
    testing::Values(Transition{PlayState::Stopped, PlayCommand::Play, PlayState::Running},
                    Transition{PlayState::Stopped, PlayCommand::Stop, PlayState::Stopped},
                    Transition{PlayState::Stopped, PlayCommand::Prev, PlayState::Stopped},
                    Transition{PlayState::Stopped, PlayCommand::Next, PlayState::Stopped},
                    Transition{PlayState::Running, PlayCommand::Play, PlayState::Paused},
                    Transition{PlayState::Running, PlayCommand::Stop, PlayState::Stopped},
                    Transition{PlayState::Running, PlayCommand::Prev, PlayState::Running},
                    Transition{PlayState::Running, PlayCommand::Next, PlayState::Running},
                    Transition{PlayState::Paused, PlayCommand::Play, PlayState::Running},
                    Transition{PlayState::Paused, PlayCommand::Stop, PlayState::Stopped},
                    Transition{PlayState::Paused, PlayCommand::Prev, PlayState::Paused},
                    Transition{PlayState::Paused, PlayCommand::Next, PlayState::Paused}),
    [](const testing::TestParamInfo<Transition>& info) {
      return std::string(NameOf(info.param.Before)) + "_" + NameOf(info.param.Command);
    });

TEST_F(AnimationInWindow, PausedThenNextNextPrevStandsOneIncrementAhead) {
  Reach(PlayState::Paused);
  const float paused = Angle();
  // Below 150, two Next steps stay short of the 180 end, so each one moves a full 15.
  ASSERT_LT(paused, 150.0f) << "away from the end";
  ClickButton("tb_Next");
  ClickButton("tb_Next");
  ClickButton("tb_Prev");
  // Net one step forward: +15, +15, then -15.
  EXPECT_FLOAT_EQ(Angle(), paused + 15);
}

TEST_F(AnimationInWindow, AnEditThatLocksTheWindowStopsTheRunThroughTheHost) {
  Reach(PlayState::Paused);
  ProjectState& state = window->State();
  // A pending edit flag from the routine tests' list, so the lock takes hold.
  state.CsucsFelvetel = true;
  window->GetHost().SzerkesztesZarolas();
  EXPECT_FALSE(TimerOn());
  // The lock ends the run entirely: the prepared flag clears and the solid is back at angle 0, as
  // Stop leaves it.
  EXPECT_FALSE(state.AnimElokeszitve);
  EXPECT_EQ(Angle(), 0.0f);
  EXPECT_EQ(Item("mi_AnimacioStart").text(), "Play Animation");
  for (const char* c : {"mi_AnimacioStop", "tb_Stop", "tb_Prev", "tb_Next"})
    EXPECT_FALSE(Item(c).isEnabled()) << c << " stays usable on a stopped run";
}

// Edit Animations from the opened Animation menu; `inDialog` runs on the
// dialog while it is the open modal window. False when none opened.
class EditAnimationsInWindow : public AnimationInWindow {
 protected:
  bool EditAnimations(std::function<void(Tf_Animacio&)> inDialog) {
    // Alt+A opens the Animation menu; the item is then clicked inside the open menu, as a user
    // does.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    QMenu* menu = Named<QAction>("mi_Animacio")->menu();
    // Gives up and reports no dialog when the menu does not appear within qWaitFor's default wait.
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return false;
    // The dialog runs modally inside the click.
    return RunOnModalDialog<Tf_Animacio>(
        [&] {
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&Item("mi_AnimacioBeallitas")).center());
        },
        [&](Tf_Animacio& dialog) {
          // The dialog opens over the main window, parented to it.
          EXPECT_EQ(dialog.parentWidget(), window.get());
          inDialog(dialog);
        });
  }

  // Appends to the settings file after the window has started, without the window's knowledge.
  void AppendSettings(const QByteArray& text) {
    QFile file(settingsFile_);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(text);
  }
  QByteArray SettingsText() const {
    QFile file(settingsFile_);
    // An empty array when the file cannot be opened, which fails the checks that follow.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(EditAnimationsInWindow, StopsTheRunAndTheIntervalChosenIsUsedFromTheNextPlayOn) {
  Reach(PlayState::Running);
  EXPECT_TRUE(EditAnimations([this](Tf_Animacio& d) {
    EXPECT_FALSE(TimerOn());
    EXPECT_FALSE(window->State().AnimElokeszitve);
    d.se_LepesIntervall->setFocus();
    d.se_LepesIntervall->selectAll();
    QTest::keyClicks(d.se_LepesIntervall, "70");
    QTest::mouseClick(d.b_Bezaras, Qt::LeftButton, {}, d.b_Bezaras->rect().center());
  }));
  ExpectShows(PlayState::Stopped);
  EXPECT_EQ(window->State().AnimLepesIntervallum, 70);
  ClickButton("tb_Play");
  EXPECT_EQ(window->AnimTimer().Interval(), 70u);
  EXPECT_TRUE(TimerOn());
}

TEST_F(EditAnimationsInWindow, ReadsTheSettingsFileAsItIsNowAndWritesItBackWhole) {
  // Written after the window was started, as another dialog saving the
  // settings would.
  AppendSettings(
      "\n[HKEY_CURRENT_USER\\SOFTWARE\\Vexor3D\\v2.1\\Options\\Racsok\\Animaciok]\n"
      "\"Animaciok[1]\"=dword:00000077\n");
  int transformationWidth = 0;
  EXPECT_TRUE(EditAnimations([&](Tf_Animacio& d) {
    // Column 1's width is what the dialog read from the file when it opened.
    transformationWidth = d.sg_Animaciok->Columns().Items(1).Width();
    d.close();
  }));
  // 0x77, that is 119, as appended after startup: the dialog read the file as it is now, not as it
  // stood when the window started.
  EXPECT_EQ(transformationWidth, 0x77);
  const QByteArray saved = SettingsText();
  // WriteTestSettings stored TipsAtStartup as false before startup, and that value survives the
  // dialog's save.
  EXPECT_TRUE(saved.contains("\"ShowTippsAtStartup\"=dword:00000000")) << "the other settings kept";
  EXPECT_TRUE(saved.contains("\"Animaciok[7]\"=dword:")) << "every width saved";
}

TEST_F(EditAnimationsInWindow, AProjectWithoutVerticesGetsTheMessageAndNoDialog) {
  window->State().Alakzatok[0].Csucsok.clear();
  std::vector<MessageRequest> messages;
  // Each message is recorded and answered OK, so no real message box blocks the test.
  SetMessageDialogService([&](const MessageRequest& request) {
    messages.push_back(request);
    return mrOk;
  });
  // No dialog opens, so the inDialog callback never runs and the helper returns false.
  EXPECT_FALSE(EditAnimations([](Tf_Animacio& d) { d.close(); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Text, "There aren't any Vertices in the Project");
  EXPECT_EQ(messages[0].Caption, "Not Enough Data");
}

}  // namespace
