#include "constructions/core/animation/AnimationValidation.h"

#include <cmath>
#include <string>

#include "model/Messages.h"

namespace {

long long Hundredths(double v) { return std::llround(v * 100); }

// Whether v is a whole multiple of the increment; an increment of 0 divides
// everything, as a division by it counts as having no fractional part.
bool Multiple(long long v, long long increment) { return increment == 0 || v % increment == 0; }

}  // namespace

std::optional<AnimationError> CheckAnimationStep(double start, double end, double increment) {
  const long long s = Hundredths(start), e = Hundredths(end), i = Hundredths(increment);
  if (s != e && i != 0 && Multiple(s, i) && Multiple(e, i)) return std::nullopt;
  if (s == e && s != 0 && i == 0) return std::nullopt;
  if (s != 0 && !Multiple(s, i)) return AnimNotMultiple;
  if (e != 0 && !Multiple(e, i)) return AnimNotMultiple;
  if (s == 0 && e == 0 && i == 0) return AnimZeroInterval;
  if (s == e && i != 0) return AnimEqualEnds;
  return AnimZeroIncrement;
}

void ShowAnimationError(Host& host, const AnimationError& error) {
  ShowOkMessage(host, std::string(error.Text), std::string(AnimationErrorCaption), MsgDlgType::Warning);
  host.SetFocus(error.Focus);
}
