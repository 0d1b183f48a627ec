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

std::optional<AnimHiba> CheckAnimationStep(double kezdet, double veg, double lepeskoz) {
  const long long s = Hundredths(kezdet), e = Hundredths(veg), i = Hundredths(lepeskoz);
  if (s != e && i != 0 && Multiple(s, i) && Multiple(e, i)) return std::nullopt;
  if (s == e && s != 0 && i == 0) return std::nullopt;
  if (s != 0 && !Multiple(s, i)) return AnimNemTobbszoros;
  if (e != 0 && !Multiple(e, i)) return AnimNemTobbszoros;
  if (s == 0 && e == 0 && i == 0) return AnimNullaIntervallum;
  if (s == e && i != 0) return AnimEgyenloVegek;
  return AnimNullaLepeskoz;
}

void ShowAnimationError(Host& host, const AnimHiba& hiba) {
  ShowOkMessage(host, std::string(hiba.Szoveg), std::string(AnimHibaFelirat), MsgDlgType::Warning);
  host.SetFocus(hiba.Fokusz);
}
