/*
 * Tests the animation stepper. PrepareAnimation builds run state for every step of every solid,
 * AnimacioLeptetes moves each step one tick forward or back and then redraws, and
 * AnimacioAlaphelyzet clears the values. The parameterised suite puts one step through a string of
 * ticks and checks the value after each one. The ticks cover wrap-around, back-and-forth turns,
 * pauses before and after, ranges that are not multiples of the increment, and starts on either
 * side of zero. The fixture tests use two solids holding a translation, a rotation and a step of
 * no known kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/FakeHost.h"
#include "model/animation/AnimationStepper.h"

namespace {

struct TickCase {
  const char* name;
  std::uint8_t kind, motion;
  float start, end, increment;
  std::int32_t pauseBefore, pauseAfter;
  std::string directions;       // one tick per character: '>' Next or timer, '<' Previous
  std::vector<float> expected;  // the value after each tick
};

class AnimacioLeptetesTest : public testing::TestWithParam<TickCase> {};

TEST_P(AnimacioLeptetesTest, ValueAfterEachTick) {
  const TickCase& c = GetParam();
  ProjectState st;
  st.Alakzatok.resize(1);
  st.AlakzatSzam = 1;
  tAnimLepes step;
  step.Tipus = c.kind, step.Mozgas = c.motion;
  step.Kezdet = c.start, step.Veg = c.end, step.Novekmeny = c.increment;
  step.SzunetElotte = c.pauseBefore, step.SzunetUtana = c.pauseAfter;
  st.Alakzatok[0].AnimLepesek.push_back(step);
  FakeHost host;

  // PrepareAnimation must run before the first tick, because it creates the AnimAllapotok entries
  // read below.
  PrepareAnimation(st);
  ASSERT_EQ(c.directions.size(), c.expected.size());
  for (std::size_t i = 0; i < c.directions.size(); ++i) {
    // Any character other than '>' counts as a backward tick.
    AnimacioLeptetes(st, host, c.directions[i] == '>' ? StepForward : StepBackward);
    const tAnimAllapot& run = st.Alakzatok[0].AnimAllapotok[0];
    EXPECT_NEAR(run.Offset(c.kind), c.expected[i], 1e-5) << "tick " << i + 1;
    // In these sequences the turn and end flags are expected to be clear after every tick.
    EXPECT_EQ(run.IranyValtozott, 0);
    EXPECT_EQ(run.VegeElerve, 0);
  }
}

constexpr std::uint8_t BackAndForth = AnimBackAndForth, Continuous = AnimContinuous;

// Worked cases: with a pause after of 3, the value reaches 1 on tick 2 and holds there for six
// more ticks before turning. With a pause before of 2, the continuous run shows 0 twice at the
// start and again after wrapping on tick 6. A back-and-forth step from 0 in steps of 0.3 clamps
// 0.9 to 1 and later 0.1 to 0, while a continuous step from 0.8 in steps of 0.4 wraps to 0 rather
// than 0.2. The value 0.9999 lies within 0.005 of 1 and counts as the end.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AnimacioLeptetesTest,
    testing::Values(
        TickCase{"ContinuousWrapsInTheSameTick", AnimTranslateX, Continuous, 0, 1, 0.25f, 0, 0, ">>>>>>",
                 {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f}},
        TickCase{"BackAndForthTurnsAtTheEnds", AnimTranslateY, BackAndForth, 0, 1, 0.5f, 0, 0, ">>>>>>",
                 {0.5f, 1, 0.5f, 0, 0.5f, 1}},
        TickCase{"PauseAfterIsWaitedTwice", AnimTranslateZ, BackAndForth, 0, 1, 0.5f, 0, 3, ">>>>>>>>>>>",
                 {0.5f, 1, 1, 1, 1, 1, 1, 1, 0.5f, 0, 0.5f}},
        TickCase{"ContinuousPauseBeforeAfterPlayAndWrap", AnimRotateX, Continuous, 0, 1, 0.25f, 2, 0, ">>>>>>>>>",
                 {0, 0, 0.25f, 0.5f, 0.75f, 0, 0, 0, 0.25f}},
        TickCase{"PreviousRetracesAndWraps", AnimRotateY, Continuous, 0, 1, 0.25f, 0, 0, ">>><<<<",
                 {0.25f, 0.5f, 0.75f, 0.5f, 0.25f, 1, 0.75f}},
        TickCase{"PreviousWaitsOutThePauseAtTheStart", AnimRotateZ, Continuous, 0, 1, 0.5f, 1, 0, ">>><<<",
                 {0, 0.5f, 0, 0, 1, 0.5f}},
        // The first reversed tick still counts up; the pending turn is cancelled and the pause counted back.
        TickCase{"PreviousAtAnEndCountsThePauseBack", AnimTranslateX, BackAndForth, 0, 1, 0.5f, 0, 2, ">>><<<<",
                 {0.5f, 1, 1, 1, 1, 1, 0.5f}},
        TickCase{"StartAboveEndDecreases", AnimTranslateX, BackAndForth, 2, 1, 0.5f, 0, 0, ">>>>>",
                 {1.5f, 1, 1.5f, 2, 1.5f}},
        TickCase{"StartsAtStartOnlyWithOneSign", AnimTranslateX, BackAndForth, -3, -1, 1, 0, 0, ">>>",
                 {-2, -1, -2}},
        TickCase{"WithinHalfAHundredthIsAtTheEnd", AnimTranslateX, BackAndForth, 0, 1, 0.3333f, 0, 0, ">>>>",
                 {0.3333f, 0.6666f, 0.9999f, 0.6666f}},
        // The range is no multiple of the increment: the value stops at the ends.
        TickCase{"OvershootStopsAtTheEnd", AnimTranslateX, BackAndForth, 0, 1, 0.3f, 0, 0, ">>>>>>>>>",
                 {0.3f, 0.6f, 0.9f, 1, 0.7f, 0.4f, 0.1f, 0, 0.3f}},
        TickCase{"OvershootWrapsWhenContinuous", AnimTranslateX, Continuous, 0, 1, 0.4f, 0, 0, ">>>>",
                 {0.4f, 0.8f, 0, 0.4f}},
        // Play starts at 0 when start and end differ in sign; the value then stays in range.
        TickCase{"StartFromZeroBetweenSigns", AnimTranslateX, BackAndForth, 1, 0, 0.5f, 0, 0, ">>>>>",
                 {0, 0.5f, 1, 0.5f, 0}},
        TickCase{"EqualStartAndEndNeverMove", AnimTranslateX, BackAndForth, 2, 2, 0.5f, 0, 0, ">>>", {2, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

class AnimationStateTest : public testing::Test {
 protected:
  // Solid 0 holds a translation with a three-tick pause before it and a step of no known kind.
  // Solid 1 holds a rotation about Z from 10 to 20 in steps of 5.
  void SetUp() override {
    st.Alakzatok.resize(2);
    st.AlakzatSzam = 2;
    tAnimLepes move;
    move.Tipus = AnimTranslateX, move.Kezdet = 0, move.Veg = 1, move.Novekmeny = 0.5f, move.SzunetElotte = 3;
    tAnimLepes turn = move;
    turn.Tipus = AnimRotateZ, turn.Kezdet = 10, turn.Veg = 20, turn.Novekmeny = 5, turn.SzunetElotte = 0;
    tAnimLepes unknown = move;
    unknown.Tipus = 6;
    st.Alakzatok[0].AnimLepesek = {move, unknown};
    st.Alakzatok[1].AnimLepesek = {turn};
  }
  ProjectState st;
  FakeHost host;
};

TEST_F(AnimationStateTest, PlaySetUp) {
  // Equal ends on the rotation show PrepareAnimation setting its increment to 0, its direction to
  // 1, and its start value to 10.
  st.Alakzatok[1].AnimLepesek[0].Veg = 10;
  st.Alakzatok[1].AnimLepesek[0].Irany = 0;
  PrepareAnimation(st);
  EXPECT_TRUE(st.AnimElokeszitve);
  const tAnimAllapot& a = st.Alakzatok[0].AnimAllapotok[0];
  EXPECT_EQ(a.SzunetSzamlaloElotte, 3);
  // After preparing, the translation starts with its pause counter loaded, UtolsoLeptetes at 1 and
  // an offset of 0.
  EXPECT_EQ(a.UtolsoLeptetes, 1);
  EXPECT_EQ(a.Eltolas[0], 0);
  const tAnimLepes& equalEnds = st.Alakzatok[1].AnimLepesek[0];
  EXPECT_EQ(equalEnds.Novekmeny, 0);
  EXPECT_EQ(equalEnds.Irany, 1);
  EXPECT_EQ(st.Alakzatok[1].AnimAllapotok[0].Forgatas[2], 10);
  // A second Play only toggles the timer.
  st.Alakzatok[0].AnimAllapotok[0].Eltolas[0] = 0.5f;
  PrepareAnimation(st);
  EXPECT_EQ(st.Alakzatok[0].AnimAllapotok[0].Eltolas[0], 0.5f);
}

// After four forward ticks the translation has waited out its three-tick pause and moved once.
TEST_F(AnimationStateTest, EveryStepOfEverySolidAdvancesAndTheViewRedraws) {
  PrepareAnimation(st);
  AnimacioLeptetes(st, host, StepForward);
  AnimacioLeptetes(st, host, StepForward);
  AnimacioLeptetes(st, host, StepForward);
  AnimacioLeptetes(st, host, StepForward);
  EXPECT_EQ(st.Alakzatok[0].AnimAllapotok[0].Eltolas[0], 0.5f);  // after a pause of three ticks
  EXPECT_EQ(st.Alakzatok[1].AnimAllapotok[0].Forgatas[2], 10.0f);  // 15, 20, 15, 10
  // A step of no known kind only keeps its direction bookkeeping.
  const tAnimAllapot& unknown = st.Alakzatok[0].AnimAllapotok[1];
  EXPECT_EQ(unknown.Eltolas, (std::array<float, 3>{}));
  EXPECT_EQ(unknown.Forgatas, (std::array<float, 3>{}));
  // A backward tick on the unknown step still updates its direction record: UtolsoLeptetes becomes
  // 0 and Visszafordulas becomes 1.
  AnimacioLeptetes(st, host, StepBackward);
  EXPECT_EQ(unknown.UtolsoLeptetes, 0);
  EXPECT_EQ(unknown.Visszafordulas, 1);
  // One repaint per tick: four forward and one backward.
  EXPECT_EQ(host.CountCalls("Repaint"), 5);

  // In full screen, a tick wraps a camera update instead of repainting.
  host.FullScreen = true;
  AnimacioLeptetes(st, host, StepForward);
  EXPECT_EQ(host.CountCalls("Repaint"), 5);
  EXPECT_EQ(host.CountCalls("FullScreenCameraBeginUpdate"), 1);
  EXPECT_EQ(host.CountCalls("FullScreenCameraEndUpdate"), 1);
}

TEST_F(AnimationStateTest, ResetClearsTheValuesAndKeepsTheCounters) {
  PrepareAnimation(st);
  AnimacioLeptetes(st, host, StepForward);
  AnimacioLeptetes(st, host, StepBackward);
  tAnimAllapot& a = st.Alakzatok[1].AnimAllapotok[0];
  a.VegeElerve = 1;
  a.IranyValtozott = 1;
  // A copy taken before the reset, so the counters can be compared afterwards.
  const tAnimAllapot before = st.Alakzatok[0].AnimAllapotok[0];
  AnimacioAlaphelyzet(st, host);
  EXPECT_FALSE(st.AnimElokeszitve);
  EXPECT_EQ(a.Forgatas[2], 0);
  EXPECT_EQ(a.VegeElerve, 0);
  EXPECT_EQ(a.IranyValtozott, 0);
  const tAnimAllapot& after = st.Alakzatok[0].AnimAllapotok[0];
  EXPECT_EQ(after.SzunetSzamlaloElotte, before.SzunetSzamlaloElotte);
  // UtolsoLeptetes goes back to 0, while the pause counter and the turn count keep their values.
  EXPECT_EQ(after.UtolsoLeptetes, 0);
  EXPECT_EQ(after.Visszafordulas, before.Visszafordulas);
  // Three repaints in all: one for each of the two ticks and one from the reset.
  EXPECT_EQ(host.CountCalls("Repaint"), 3);
}

// With no solids, or with one solid that has no steps and was never prepared, each tick only
// repaints.
TEST(AnimacioLeptetesEmptyTest, OnlyRepaints) {
  ProjectState st;
  FakeHost host;
  AnimacioLeptetes(st, host, StepForward);
  st.Alakzatok.resize(1);
  st.AlakzatSzam = 1;
  AnimacioLeptetes(st, host, StepForward);
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"Repaint", "Repaint"}));
}

}  // namespace
