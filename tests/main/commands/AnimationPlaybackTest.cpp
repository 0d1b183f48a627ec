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
    if (host.AnimTimerEnabled()) AnimTimerTimer(state, host);
  }
  float Angle() const { return state.Alakzatok[0].AnimAllapotok[0].Forgatas[1]; }

  void Run(Parancs p) {
    switch (p) {
      case Parancs::Play: mi_AnimacioStartClick(state, host); break;
      case Parancs::Stop: mi_AnimacioStopClick(state, host); break;
      case Parancs::Prev: tb_PrevClick(state, host); break;
      case Parancs::Next: tb_NextClick(state, host); break;
    }
  }

  // Reached through the commands, two ticks into the run where it runs.
  void Reach(Allapot a) {
    Run(Parancs::Play);
    Tick();
    Tick();
    if (a == Allapot::Paused) Run(Parancs::Play);
    if (a == Allapot::Stopped) Run(Parancs::Stop);
  }

  void ExpectShows(Allapot a) {
    const bool running = a == Allapot::Running;
    const bool prepared = a != Allapot::Stopped;
    EXPECT_EQ(host.AnimTimerEnabled(), running);
    EXPECT_EQ(state.AnimElokeszitve, prepared);
    EXPECT_EQ(host.ControlNamed("mi_AnimacioStart").Text, running ? "Pause Animation" : "Play Animation");
    EXPECT_EQ(host.ControlNamed("tb_Play").Hint, running ? "Pause Animation (CTRL+A)" : "Play Animation (CTRL+A)");
    for (const char* c : {"mi_AnimacioStart", "tb_Play"}) EXPECT_EQ(host.ControlNamed(c).ImageIndex, running ? 23 : 21) << c;
    for (const char* c : {"mi_AnimacioStop", "tb_Stop"}) EXPECT_EQ(host.Enabled(c), prepared) << c;
    for (const char* c : {"tb_Prev", "tb_Next"}) EXPECT_EQ(host.Enabled(c), a == Allapot::Paused) << c;
  }

  ProjectState state;
  FakeHost host;
};

struct Atmenet {
  Allapot Elotte;
  Parancs Mit;
  Allapot Utana;
  float Szog;  // the angle after the command
};

class PlaybackStates : public Playback, public testing::WithParamInterface<Atmenet> {};

TEST_P(PlaybackStates, CommandTakesTheStateToTheNextWithItsTimerTextsPicturesAndButtons) {
  const Atmenet& t = GetParam();
  Reach(t.Elotte);
  host.Trace.clear();
  Run(t.Mit);
  SCOPED_TRACE(std::string(Nev(t.Elotte)) + " x " + Nev(t.Mit));
  ExpectShows(t.Utana);
  EXPECT_FLOAT_EQ(Angle(), t.Szog);
  // Stop leaves Play as enabled as it was.
  for (const char* c : {"mi_AnimacioStart", "tb_Play"}) {
    EXPECT_EQ(host.TraceIndex(std::string("SetEnabled ") + c + "=0"), -1);
    EXPECT_EQ(host.TraceIndex(std::string("SetEnabled ") + c + "=1"), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaybackStates,
    testing::Values(Atmenet{Allapot::Stopped, Parancs::Play, Allapot::Running, 0},
                    Atmenet{Allapot::Stopped, Parancs::Stop, Allapot::Stopped, 0},
                    Atmenet{Allapot::Stopped, Parancs::Prev, Allapot::Stopped, 0},
                    Atmenet{Allapot::Stopped, Parancs::Next, Allapot::Stopped, 0},
                    // Pausing keeps the run where it stands.
                    Atmenet{Allapot::Running, Parancs::Play, Allapot::Paused, 30},
                    Atmenet{Allapot::Running, Parancs::Stop, Allapot::Stopped, 0},
                    Atmenet{Allapot::Running, Parancs::Prev, Allapot::Running, 30},
                    Atmenet{Allapot::Running, Parancs::Next, Allapot::Running, 30},
                    // Playing on prepares nothing anew: the run goes on from 30.
                    Atmenet{Allapot::Paused, Parancs::Play, Allapot::Running, 30},
                    Atmenet{Allapot::Paused, Parancs::Stop, Allapot::Stopped, 0},
                    Atmenet{Allapot::Paused, Parancs::Prev, Allapot::Paused, 15},
                    Atmenet{Allapot::Paused, Parancs::Next, Allapot::Paused, 45}),
    [](const testing::TestParamInfo<Atmenet>& info) {
      return std::string(Nev(info.param.Elotte)) + Nev(info.param.Mit);
    });

TEST_F(Playback, TicksAdvanceOnlyWhileRunningAndEachRepaints) {
  Run(Parancs::Play);
  const int before = host.CountCalls("Repaint");
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_FLOAT_EQ(Angle(), 60);
  EXPECT_EQ(host.CountCalls("Repaint"), before + 4);
  Run(Parancs::Play);
  Tick();
  EXPECT_FLOAT_EQ(Angle(), 60) << "no tick arrives while paused";
  Run(Parancs::Play);
  Tick();
  EXPECT_FLOAT_EQ(Angle(), 75);
}

TEST_F(Playback, PausedNextNextPrevStandsOneIncrementAhead) {
  Reach(Allapot::Paused);
  ASSERT_FLOAT_EQ(Angle(), 30);
  Run(Parancs::Next);
  Run(Parancs::Next);
  Run(Parancs::Prev);
  EXPECT_FLOAT_EQ(Angle(), 45);
}

TEST_F(Playback, TheIntervalIsTakenAtEachPlay) {
  Run(Parancs::Play);
  EXPECT_EQ(host.TimerInterval, 10);
  // As the Animations dialog's OK leaves it.
  state.AnimLepesIntervallum = 250;
  Run(Parancs::Stop);
  Run(Parancs::Play);
  EXPECT_EQ(host.TimerInterval, 250);
  state.AnimLepesIntervallum = 10000;
  Run(Parancs::Play);
  EXPECT_EQ(host.TimerInterval, 10000) << "pausing takes it as well";
}

TEST_F(Playback, StopPutsEverySolidBackAtItsStoredPlace) {
  Reach(Allapot::Running);
  const int before = host.CountCalls("Repaint");
  Run(Parancs::Stop);
  EXPECT_EQ(state.Alakzatok[0].AnimAllapotok[0].Forgatas, (std::array<float, 3>{}));
  EXPECT_GT(host.CountCalls("Repaint"), before);
}

}  // namespace
