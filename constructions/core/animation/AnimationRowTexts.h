#pragma once
#include <array>
#include <string>

#include "model/Records.h"

// The cells of a step's row in the Animations dialog after its running
// number: kind, motion, start, end, increment ("0.00" with `separator`),
// pause before, pause after.
using AnimationStepRow = std::array<std::string, 7>;

AnimationStepRow AnimationStepTexts(const tAnimLepes& step, char separator);
