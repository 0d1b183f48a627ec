/*
 * Drives the four playback commands directly on a ProjectState and a FakeHost, calling
 * AnimTimerTimer by hand in place of a real timer. The Playback fixture holds one solid whose only
 * step turns it about Y. Reach brings the run to a given state by Play, two ticks, then Play or
 * Stop, and ExpectShows checks the timer, prepared flag, texts, image indexes and enabled buttons
 * that state must show. A table of all twelve state and command pairs gives each expected state
 * and angle, while single tests cover ticking, stepping, the interval taken at each Play and the
 * reset done by Stop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/FakeHost.h"
#include "main/commands/AnimationPlayback.h"
#include "model/Records.h"
#include "tests/main/commands/PlaybackCases.h"

namespace {

// One solid turning about Y from 0 to 90 by 15 per tick, back and forth.
class Playback : public testing::Test {
 protected:
  void SetUp() override {
    tAlakzat solid;
    // One vertex, so the solid has something to turn.
    solid.Csucsok.resize(1);
    tAnimLepes step;
    step.Tipus = AnimRotateY;
    step.Kezdet = 0;
    step.Veg = 90;
    step.Novekmeny = 15;
    solid.AnimLepesek = {step};
    solid.AnimAllapotok.resize(1);
    state.Alakzatok = {solid};
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
  }

  // The timer as the window runs it: a tick arrives only while it is on.
  void Tick() {
    // FakeHost fires nothing by itself; calling AnimTimerTimer only while its timer is on keeps
    // pausing and stopping meaningful.
    if (host.AnimTimerEnabled()) AnimTimerTimer(state, host);
  }
  float Angle() const { return state.Alakzatok[0].AnimAllapotok[0].Forgatas[1]; }

  void Run(PlayCommand p) {
    switch (p) {
      case PlayCommand::Play: mi_AnimacioStartClick(state, host); break;
      case PlayCommand::Stop: mi_AnimacioStopClick(state, host); break;
      case PlayCommand::Prev: tb_PrevClick(state, host); break;
      case PlayCommand::Next: tb_NextClick(state, host); break;
    }
  }

  // Reached through the commands, two ticks into the run where it runs.
  void Reach(PlayState a) {
    Run(PlayCommand::Play);
    Tick();
    // Two ticks of 15 leave the angle at 30 before any pause or stop.
    Tick();
    if (a == PlayState::Paused) Run(PlayCommand::Play);
    if (a == PlayState::Stopped) Run(PlayCommand::Stop);
  }

  void ExpectShows(PlayState a) {
    const bool running = a == PlayState::Running;
    const bool prepared = a != PlayState::Stopped;
    EXPECT_EQ(host.AnimTimerEnabled(), running);
    EXPECT_EQ(state.AnimElokeszitve, prepared);
    EXPECT_EQ(host.ControlNamed("mi_AnimacioStart").Text, running ? "Pause Animation" : "Play Animation");
    EXPECT_EQ(host.ControlNamed("tb_Play").Hint, running ? "Pause Animation (CTRL+A)" : "Play Animation (CTRL+A)");
    for (const char* c : {"mi_AnimacioStart", "tb_Play"}) EXPECT_EQ(host.ControlNamed(c).ImageIndex, running ? 23 : 21) << c;
    for (const char* c : {"mi_AnimacioStop", "tb_Stop"}) EXPECT_EQ(host.Enabled(c), prepared) << c;
    for (const char* c : {"tb_Prev", "tb_Next"}) EXPECT_EQ(host.Enabled(c), a == PlayState::Paused) << c;
  }

  ProjectState state;
  FakeHost host;
};

struct Transition {
  PlayState Before;
  PlayCommand Command;
  PlayState After;
  float AngleAfter;  // the angle after the command
};

class PlaybackStates : public Playback, public testing::WithParamInterface<Transition> {};

TEST_P(PlaybackStates, CommandTakesTheStateToTheNextWithItsTimerTextsPicturesAndButtons) {
  const Transition& t = GetParam();
  Reach(t.Before);
  // Clears what Reach recorded, so the trace holds only the command's own calls.
  host.Trace.clear();
  Run(t.Command);
  SCOPED_TRACE(std::string(NameOf(t.Before)) + " x " + NameOf(t.Command));
  ExpectShows(t.After);
  EXPECT_FLOAT_EQ(Angle(), t.AngleAfter);
  // Stop leaves Play as enabled as it was.
  for (const char* c : {"mi_AnimacioStart", "tb_Play"}) {
    // -1 means no such entry: neither enabled state was ever set on the play items.
    EXPECT_EQ(host.TraceIndex(std::string("SetEnabled ") + c + "=0"), -1);
    EXPECT_EQ(host.TraceIndex(std::string("SetEnabled ") + c + "=1"), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaybackStates,
    testing::Values(Transition{PlayState::Stopped, PlayCommand::Play, PlayState::Running, 0},
                    Transition{PlayState::Stopped, PlayCommand::Stop, PlayState::Stopped, 0},
                    Transition{PlayState::Stopped, PlayCommand::Prev, PlayState::Stopped, 0},
                    Transition{PlayState::Stopped, PlayCommand::Next, PlayState::Stopped, 0},
                    // Pausing keeps the run where it stands.
                    Transition{PlayState::Running, PlayCommand::Play, PlayState::Paused, 30},
                    Transition{PlayState::Running, PlayCommand::Stop, PlayState::Stopped, 0},
                    Transition{PlayState::Running, PlayCommand::Prev, PlayState::Running, 30},
                    Transition{PlayState::Running, PlayCommand::Next, PlayState::Running, 30},
                    // Playing on prepares nothing anew: the run goes on from 30.
                    Transition{PlayState::Paused, PlayCommand::Play, PlayState::Running, 30},
                    Transition{PlayState::Paused, PlayCommand::Stop, PlayState::Stopped, 0},
                    Transition{PlayState::Paused, PlayCommand::Prev, PlayState::Paused, 15},
                    Transition{PlayState::Paused, PlayCommand::Next, PlayState::Paused, 45}),
    [](const testing::TestParamInfo<Transition>& info) {
      // Names join without a separator, for example PausedNext.
      return std::string(NameOf(info.param.Before)) + NameOf(info.param.Command);
    });

TEST_F(Playback, TicksAdvanceOnlyWhileRunningAndEachRepaints) {
  Run(PlayCommand::Play);
  const int before = host.CountCalls("Repaint");
  for (int i = 0; i < 4; ++i) Tick();
  // Four ticks of 15 from 0 give 60.
  EXPECT_FLOAT_EQ(Angle(), 60);
  // One Repaint per tick.
  EXPECT_EQ(host.CountCalls("Repaint"), before + 4);
  Run(PlayCommand::Play);
  Tick();
  EXPECT_FLOAT_EQ(Angle(), 60) << "no tick arrives while paused";
  Run(PlayCommand::Play);
  Tick();
  // Resumed from 60, one tick gives 75: the pause kept the run's place.
  EXPECT_FLOAT_EQ(Angle(), 75);
}

TEST_F(Playback, PausedNextNextPrevStandsOneIncrementAhead) {
  Reach(PlayState::Paused);
  ASSERT_FLOAT_EQ(Angle(), 30);
  Run(PlayCommand::Next);
  Run(PlayCommand::Next);
  Run(PlayCommand::Prev);
  // 30 + 15 + 15 - 15 = 45.
  EXPECT_FLOAT_EQ(Angle(), 45);
}

TEST_F(Playback, TheIntervalIsTakenAtEachPlay) {
  Run(PlayCommand::Play);
  // 10 is the interval a fresh ProjectState hands over.
  EXPECT_EQ(host.TimerInterval, 10);
  // As the Animations dialog's OK leaves it.
  state.AnimLepesIntervallum = 250;
  Run(PlayCommand::Stop);
  Run(PlayCommand::Play);
  EXPECT_EQ(host.TimerInterval, 250);
  state.AnimLepesIntervallum = 10000;
  // Play on a running animation pauses it, yet the interval is still handed over.
  Run(PlayCommand::Play);
  EXPECT_EQ(host.TimerInterval, 10000) << "pausing takes it as well";
}

TEST_F(Playback, StopPutsEverySolidBackAtItsStoredPlace) {
  Reach(PlayState::Running);
  const int before = host.CountCalls("Repaint");
  Run(PlayCommand::Stop);
  // All three turn components are back at zero.
  EXPECT_EQ(state.Alakzatok[0].AnimAllapotok[0].Forgatas, (std::array<float, 3>{}));
  // At least one repaint shows the restored solid.
  EXPECT_GT(host.CountCalls("Repaint"), before);
}

}  // namespace
