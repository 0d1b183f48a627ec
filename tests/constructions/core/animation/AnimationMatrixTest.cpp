/*
 * Checks AnimationModelMatrix, the matrix a solid is drawn with during an animation run. Apply
 * reads it as a column-major 4x4, element (row, col) at col * 4 + row with the move in 12..14, and
 * maps a point through it. WithRunStates builds a one-solid project with given run states, the
 * same number of default steps and the prepared flag set. The last two tests instead build steps
 * and let PrepareAnimation fill the run states.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "constructions/core/animation/AnimationMatrix.h"
#include "fixtures/FakeHost.h"
#include "model/animation/AnimationStepper.h"

namespace {

std::array<double, 3> Apply(const AnimMatrix& m, std::array<double, 3> p) {
  std::array<double, 3> r{};
  for (std::size_t row = 0; row < 3; ++row)
    r[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
  return r;
}

void ExpectPoint(const std::array<double, 3>& p, double x, double y, double z) {
  EXPECT_NEAR(p[0], x, 1e-12);
  EXPECT_NEAR(p[1], y, 1e-12);
  EXPECT_NEAR(p[2], z, 1e-12);
}

ProjectState WithRunStates(std::vector<tAnimAllapot> runs) {
  ProjectState st;
  st.Alakzatok.resize(1);
  st.AlakzatSzam = 1;
  st.Alakzatok[0].AnimAllapotok = std::move(runs);
  // Steps and run states are kept the same length, as CheckSolidInvariants expects of a solid.
  st.Alakzatok[0].AnimLepesek.resize(st.Alakzatok[0].AnimAllapotok.size());
  // Without this flag the matrix is the identity, as IdentityWithoutAPreparedRun shows.
  st.AnimElokeszitve = true;
  return st;
}

tAnimAllapot Turn(int axis, float deg) {
  tAnimAllapot a;
  a.Forgatas[static_cast<std::size_t>(axis)] = deg;
  return a;
}

tAnimAllapot Move(float x, float y, float z) {
  tAnimAllapot a;
  a.Eltolas = {x, y, z};
  return a;
}

TEST(AnimationModelMatrixTest, ALaterStepActsOnTheSolidFirst) {
  // Turn Z 90 then move X 2: the point moves first, then turns.
  ExpectPoint(Apply(AnimationModelMatrix(WithRunStates({Turn(2, 90), Move(2, 0, 0)}), 0), {0, 0, 0}), 0, 2, 0);
  // Move X 2 then turn Z 90: the point turns first, then moves.
  ExpectPoint(Apply(AnimationModelMatrix(WithRunStates({Move(2, 0, 0), Turn(2, 90)}), 0), {1, 0, 0}), 2, 1, 0);
}

TEST(AnimationModelMatrixTest, TurnsAreRightHandedAboutEachAxis) {
  ExpectPoint(Apply(AnimationModelMatrix(WithRunStates({Turn(0, 90)}), 0), {0, 1, 0}), 0, 0, 1);
  ExpectPoint(Apply(AnimationModelMatrix(WithRunStates({Turn(1, 90)}), 0), {0, 0, 1}), 1, 0, 0);
  ExpectPoint(Apply(AnimationModelMatrix(WithRunStates({Turn(2, 90)}), 0), {1, 0, 0}), 0, 1, 0);
  // One run state's three turns: X first, then Y, then Z, each onto the right.
  tAnimAllapot all;
  all.Forgatas = {90, 90, 0};
  // Traced: the Y turn takes (0, 0, 1) to (1, 0, 0), which the X turn then leaves in place;
  // turning by X first would give (0, -1, 0).
  ExpectPoint(Apply(AnimationModelMatrix(WithRunStates({all}), 0), {0, 0, 1}), 1, 0, 0);
}

TEST(AnimationModelMatrixTest, IdentityWithoutAPreparedRun) {
  ProjectState st = WithRunStates({Turn(2, 90), Move(1, 2, 3)});
  st.AnimElokeszitve = false;
  const AnimMatrix m = AnimationModelMatrix(st, 0);
  EXPECT_EQ(m, (AnimMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST(AnimationModelMatrixTest, AFixedOffsetHoldsForTheWholeRunAndStopRestores) {
  ProjectState st;
  st.Alakzatok.resize(1);
  st.AlakzatSzam = 1;
  tAnimLepes step;
  // Equal start and end with increment 0 make a fixed 45 degree offset.
  step.Tipus = AnimRotateZ, step.Kezdet = 45, step.Veg = 45, step.Novekmeny = 0;
  st.Alakzatok[0].AnimLepesek = {step};
  FakeHost host;

  PrepareAnimation(st);
  for (int tick = 0; tick < 3; ++tick) {
    // (1, 0, 0) turned 45 degrees about Z lands at (sqrt(0.5), sqrt(0.5), 0) on every tick.
    const auto p = Apply(AnimationModelMatrix(st, 0), {1, 0, 0});
    EXPECT_NEAR(p[0], std::sqrt(0.5), 1e-7);
    EXPECT_NEAR(p[1], std::sqrt(0.5), 1e-7);
    AnimacioLeptetes(st, host, StepForward);
  }
  AnimacioAlaphelyzet(st, host);
  ExpectPoint(Apply(AnimationModelMatrix(st, 0), {1, 0, 0}), 1, 0, 0);
}

// Where Play puts a solid before the first tick: at the start value when
// start and end have the same strict sign, else at 0.
TEST(AnimationModelMatrixTest, PlayStartsAtTheStartOnlyWhenBothEndsHaveItsSign) {
  // Example: 30..90 share a positive sign, so the solid starts at 30 degrees and (1, 0, 0) is
  // drawn at (cos 30, sin 30, 0); -90..90 and 90..0 start at 0, as 0 has no strict sign.
  struct Case {
    std::uint8_t kind;
    float start, end;
    std::array<double, 3> at;  // where (1, 0, 0) is drawn
  } cases[] = {
      {AnimRotateZ, 0, 90, {1, 0, 0}},      {AnimRotateZ, 30, 90, {std::sqrt(0.75), 0.5, 0}},
      {AnimRotateZ, -90, 90, {1, 0, 0}},    {AnimRotateZ, -30, -90, {std::sqrt(0.75), -0.5, 0}},
      {AnimRotateZ, 90, 0, {1, 0, 0}},      {AnimTranslateY, 2, 5, {1, 2, 0}},
      {AnimTranslateZ, -1, -3, {1, 0, -1}}, {AnimTranslateX, -1, 1, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    ProjectState st;
    st.Alakzatok.resize(1);
    st.AlakzatSzam = 1;
    tAnimLepes step;
    step.Tipus = c.kind, step.Kezdet = c.start, step.Veg = c.end, step.Novekmeny = 1;
    st.Alakzatok[0].AnimLepesek = {step};
    PrepareAnimation(st);
    SCOPED_TRACE(testing::Message() << int(c.kind) << ": " << c.start << ".." << c.end);
    const auto p = Apply(AnimationModelMatrix(st, 0), {1, 0, 0});
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.at[i], 1e-7);
  }
}

}  // namespace
