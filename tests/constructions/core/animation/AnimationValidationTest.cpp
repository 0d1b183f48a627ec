/*
 * Checks CheckAnimationStep, which returns no error for a valid start, end and increment or else
 * the first rule they fail, once with doubles and once with the same values as floats. Each error
 * constant carries a message text and the name of the editor to focus. ShowAnimationError shows
 * that text with one OK button and then focuses the editor.
 */
#include <gtest/gtest.h>

#include "constructions/core/animation/AnimationValidation.h"
#include "fixtures/FakeHost.h"

namespace {

struct AnimCase {
  double start, end, increment;
  std::optional<AnimationError> error;
};

class CheckAnimationStepTest : public testing::TestWithParam<AnimCase> {};

TEST_P(CheckAnimationStepTest, AcceptedOrTheFirstFailedRule) {
  const AnimCase& c = GetParam();
  // std::nullopt stands for an accepted step.
  EXPECT_EQ(CheckAnimationStep(c.start, c.end, c.increment), c.error);
  // The steps store floats; their values pass the same way.
  EXPECT_EQ(CheckAnimationStep(static_cast<float>(c.start), static_cast<float>(c.end),
                                static_cast<float>(c.increment)),
            c.error);
}

// The cases fix the order of the rules: 30..30 with 7 fails AnimNotMultiple, while 30..30 with 15,
// a multiple, fails AnimEqualEnds; equal ends with increment 0 pass unless both ends are 0.
INSTANTIATE_TEST_SUITE_P(
    Values, CheckAnimationStepTest,
    testing::Values(AnimCase{0, 90, 15, std::nullopt}, AnimCase{-90, 90, 10, std::nullopt},
                    AnimCase{90, 0, 10, std::nullopt}, AnimCase{30, 30, 0, std::nullopt},
                    AnimCase{-2.5, -2.5, 0, std::nullopt},
                    // Two-decimal multiples that a division in binary floating point would refuse.
                    AnimCase{0, 0.7, 0.1, std::nullopt}, AnimCase{0.3, 0.9, 0.3, std::nullopt},
                    AnimCase{-0.7, 1.4, 0.07, std::nullopt}, AnimCase{0.05, 100000, 0.05, std::nullopt},
                    AnimCase{10, 90, 15, AnimNotMultiple}, AnimCase{15, 95, 15, AnimNotMultiple},
                    AnimCase{1, 2, 0.3, AnimNotMultiple}, AnimCase{30, 30, 7, AnimNotMultiple},
                    AnimCase{0, 0, 0, AnimZeroInterval}, AnimCase{30, 30, 15, AnimEqualEnds},
                    AnimCase{0, 0, 5, AnimEqualEnds}, AnimCase{0, 90, 0, AnimZeroIncrement},
                    AnimCase{-5, 5, 0, AnimZeroIncrement}));

TEST(AnimHibaTest, TextsAndEditorsAsWritten) {
  EXPECT_EQ(AnimNotMultiple.Text, "The Starting and End Value must be the Multiple of the Increment!");
  EXPECT_EQ(AnimNotMultiple.Focus, "se_KezdoErtek");
  EXPECT_EQ(AnimZeroInterval.Text, "Undefined Intervals: The Starting and End Value is 0!");
  EXPECT_EQ(AnimZeroInterval.Focus, "se_LepesKoz");
  EXPECT_EQ(AnimEqualEnds.Text, "If the Starting and End Value are 0, the Increment wouldn't be Greater than 0!");
  EXPECT_EQ(AnimEqualEnds.Focus, "se_LepesKoz");
  EXPECT_EQ(AnimZeroIncrement.Text, "If the Starting and End Value are Different, the Increment wouldn't be 0!");
  EXPECT_EQ(AnimZeroIncrement.Focus, "se_LepesKoz");
}

TEST(AnimHibaTest, ShownWithOneOkButtonThenTheEditorIsFocused) {
  FakeHost host;
  ShowAnimationError(host, AnimZeroIncrement);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "If the Starting and End Value are Different, the Increment wouldn't be 0!");
  EXPECT_EQ(host.Messages[0].Caption, "Invalid Value");
  EXPECT_EQ(host.Messages[0].Buttons, static_cast<MsgDlgButtons>(mbOK));
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  ASSERT_FALSE(host.Calls.empty());
  // Focus follows the message: the last host call moves focus to the editor named by
  // AnimZeroIncrement.Focus.
  EXPECT_EQ(host.Calls.back(), "SetFocus se_LepesKoz");
}

}  // namespace
