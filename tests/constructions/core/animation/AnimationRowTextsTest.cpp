/*
 * Checks the seven texts AnimationStepTexts gives a step row: kind name, motion mark, then start,
 * end and increment with two decimals and the given separator, then both pauses as whole numbers.
 */
#include <gtest/gtest.h>

#include "constructions/core/animation/AnimationRowTexts.h"

namespace {

tAnimLepes Step(std::uint8_t kind, std::uint8_t motion, float start, float end, float increment, int pauseBefore,
                int pauseAfter) {
  tAnimLepes l;
  l.Tipus = kind;
  l.Mozgas = motion;
  l.Kezdet = start;
  l.Veg = end;
  l.Novekmeny = increment;
  l.SzunetElotte = pauseBefore;
  l.SzunetUtana = pauseAfter;
  return l;
}

// Separator is passed to AnimationStepTexts as the decimal separator; Texts is the whole expected
// row.
struct RowCase {
  tAnimLepes Step;
  char Separator;
  AnimationStepRow Texts;
};

class AnimationRowTexts : public testing::TestWithParam<RowCase> {};

TEST_P(AnimationRowTexts, KindMotionValuesWithTheSeparatorAndWholePauses) {
  const RowCase& c = GetParam();
  // Example: Step(4, 1, -2.5, 2.5, 0.1, 3, 10000) with ',' gives "Rotation (Y)", "|-->", "-2,50",
  // "2,50", "0,10", "3", "10000".
  EXPECT_EQ(AnimationStepTexts(c.Step, c.Separator), c.Texts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationRowTexts,
    testing::Values(
        RowCase{Step(0, 0, 0, 90, 15, 0, 0), '.', {"Translation (X)", "<==>", "0.00", "90.00", "15.00", "0", "0"}},
        RowCase{Step(4, 1, -2.5f, 2.5f, 0.1f, 3, 10000), ',',
                {"Rotation (Y)", "|-->", "-2,50", "2,50", "0,10", "3", "10000"}},
        RowCase{Step(2, 0, 30, 30, 0, 0, 0), '.', {"Translation (Z)", "<==>", "30.00", "30.00", "0.00", "0", "0"}},
        RowCase{Step(5, 0, -100000, 100000, 1000, 0, 0), '.',
                {"Rotation (Z)", "<==>", "-100000.00", "100000.00", "1000.00", "0", "0"}},
        // A kind or motion no list has shows nothing rather than another's name.
        RowCase{Step(6, 2, 0, 1, 1, 0, 0), '.', {"", "", "0.00", "1.00", "1.00", "0", "0"}}));

}  // namespace
