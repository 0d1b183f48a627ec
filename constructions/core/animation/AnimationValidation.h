#pragma once
#include <optional>
#include <string_view>

#include "model/Host.h"

// The check of an animation step's start S, end E and increment I (the
// values of the Animations dialog's two-decimal editors) before it is added
// or stored: accepted when S differs from E, I is not 0 and both S and E
// are whole multiples of I, or when S equals E, S is not 0 and I is 0 (a
// fixed offset). The multiple test is done in whole hundredths, so that
// 0.7 is a multiple of 0.1.

struct AnimationError {
  std::string_view Text;
  std::string_view Focus;  // the editor that gets the focus
  bool operator==(const AnimationError&) const = default;
};

inline constexpr std::string_view AnimationErrorCaption = "Invalid Value";
inline constexpr std::string_view AnimStartEdit = "se_KezdoErtek";
inline constexpr std::string_view AnimIncrementEdit = "se_LepesKoz";

inline constexpr AnimationError AnimNotMultiple{"The Starting and End Value must be the Multiple of the Increment!",
                                                AnimStartEdit};
inline constexpr AnimationError AnimZeroInterval{"Undefined Intervals: The Starting and End Value is 0!",
                                                 AnimIncrementEdit};
inline constexpr AnimationError AnimEqualEnds{
    "If the Starting and End Value are 0, the Increment wouldn't be Greater than 0!", AnimIncrementEdit};
inline constexpr AnimationError AnimZeroIncrement{
    "If the Starting and End Value are Different, the Increment wouldn't be 0!", AnimIncrementEdit};

// The first failed rule, or nullopt when the step is accepted. Equal ends
// with an increment are refused with the same message when a step is
// modified as when it is added.
std::optional<AnimationError> CheckAnimationStep(double start, double end, double increment);

// Shows the refusal ("Invalid Value", one "OK" button) and focuses its editor.
void ShowAnimationError(Host& host, const AnimationError& error);
