/*
 * Tests the step-list edits that keep AnimLepesek and AnimAllapotok the same length: append,
 * replace, remove, and moving selected steps up or down. WithSteps tells steps apart by their end
 * values 1..n, so Ends shows the order after an edit.
 */
#include <gtest/gtest.h>

#include "constructions/core/animation/AnimationStepList.h"

namespace {

tAnimLepes Step(std::uint8_t kind, float end) {
  tAnimLepes l;
  l.Tipus = kind;
  l.Veg = end;
  l.Novekmeny = 1;
  return l;
}

// A solid with n steps told apart by their end values 1..n.
tAlakzat WithSteps(int n) {
  tAlakzat a;
  for (int i = 1; i <= n; ++i) AppendAnimationStep(a, Step(0, static_cast<float>(i)));
  return a;
}

std::vector<float> Ends(const tAlakzat& a) {
  std::vector<float> v;
  for (const tAnimLepes& l : a.AnimLepesek) v.push_back(l.Veg);
  return v;
}

TEST(AnimationStepList, AddToAnEmptySolidGivesBothArraysOneEntryStartingForwards) {
  tAlakzat a;
  tAnimLepes l = Step(4, 90);
  // Irany is cleared first to show that AppendAnimationStep sets it to 1 itself.
  l.Irany = 0;
  AppendAnimationStep(a, l);
  ASSERT_EQ(a.AnimLepesek.size(), 1u);
  ASSERT_EQ(a.AnimAllapotok.size(), 1u);
  EXPECT_EQ(a.AnimLepesek[0].Tipus, 4);
  EXPECT_EQ(a.AnimLepesek[0].Irany, 1);
  EXPECT_EQ(a.AnimAllapotok[0], tAnimAllapot{});
}

TEST(AnimationStepList, OverwriteKeepsLengthsAndStartsForwards) {
  tAlakzat a = WithSteps(3);
  tAnimLepes l = Step(5, 42);
  l.Irany = 0;
  ReplaceAnimationStep(a, 1, l);
  EXPECT_EQ(Ends(a), (std::vector<float>{1, 42, 3}));
  EXPECT_EQ(a.AnimLepesek[1].Irany, 1);
  EXPECT_EQ(a.AnimAllapotok.size(), 3u);
  // Three steps end at index 2, so index 3 throws out_of_range.
  EXPECT_THROW(ReplaceAnimationStep(a, 3, l), std::out_of_range);
}

TEST(AnimationStepList, DeleteShrinksBothArrays) {
  tAlakzat a = WithSteps(3);
  RemoveAnimationStep(a, 0);
  EXPECT_EQ(Ends(a), (std::vector<float>{2, 3}));
  EXPECT_EQ(a.AnimAllapotok.size(), 2u);

  tAlakzat only = WithSteps(1);
  RemoveAnimationStep(only, 0);
  EXPECT_TRUE(only.AnimLepesek.empty());
  EXPECT_TRUE(only.AnimAllapotok.empty());
  // Removing from the now empty list throws as well.
  EXPECT_THROW(RemoveAnimationStep(only, 0), std::out_of_range);
}

struct MoveCase {
  bool up;
  std::vector<int> selected;
  bool moved;
  std::vector<float> ends;
};

class AnimationStepMove : public testing::TestWithParam<MoveCase> {};

TEST_P(AnimationStepMove, MovesOnlyTheSelectedStepsOnePlace) {
  const MoveCase& c = GetParam();
  tAlakzat a = WithSteps(5);
  // Selected entries are zero-based rows; the result tells whether anything moved.
  const bool moved = c.up ? MoveAnimationStepsUp(a, c.selected) : MoveAnimationStepsDown(a, c.selected);
  EXPECT_EQ(moved, c.moved);
  EXPECT_EQ(Ends(a), c.ends);
  EXPECT_EQ(a.AnimAllapotok.size(), a.AnimLepesek.size());
}

// Example for {3, 2} up: rows 2 and 3, ends 3 and 4, move together above row 1, giving 1, 3, 4, 2,
// 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationStepMove,
    testing::Values(
        // Rows 1 and 3 up: each swaps with the one above it.
        MoveCase{true, {1, 3}, true, {2, 1, 4, 3, 5}},
        // A block moves as one, in any listed order.
        MoveCase{true, {3, 2}, true, {1, 3, 4, 2, 5}},
        // The first step selected: nothing moves.
        MoveCase{true, {0, 2}, false, {1, 2, 3, 4, 5}},
        MoveCase{false, {1, 3}, true, {1, 3, 2, 5, 4}},
        MoveCase{false, {2, 3}, true, {1, 2, 5, 3, 4}},
        // The last step selected, or the new-entry row (index 5): refused.
        MoveCase{false, {4}, false, {1, 2, 3, 4, 5}},
        MoveCase{true, {5}, false, {1, 2, 3, 4, 5}},
        MoveCase{true, {}, false, {1, 2, 3, 4, 5}}));

}  // namespace
