/*
 * Turns one animation step into the seven text cells of its dialog row, looking the kind and
 * motion up in name lists and formatting the numbers.
 */
#include "constructions/core/animation/AnimationRowTexts.h"

#include <string_view>

#include "platform/core/NumberText.h"

namespace {

// Indexed by Tipus: 0–2 translation along X, Y, Z, 3–5 rotation about them.
constexpr std::array<std::string_view, 6> kStepKinds{"Translation (X)", "Translation (Y)", "Translation (Z)",
                                                   "Rotation (X)",    "Rotation (Y)",    "Rotation (Z)"};
constexpr std::array<std::string_view, 2> kMotions{"<==>", "|-->"};

// A kind the lists do not have shows nothing rather than another's text.
template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& names, std::uint8_t index) {
  // Tipus 6 or Mozgas 2 gives an empty cell.
  return index < N ? std::string(names[index]) : std::string();
}

}  // namespace

AnimationStepRow AnimationStepTexts(const tAnimLepes& step, char separator) {
  return {NameAt(kStepKinds, step.Tipus),
          NameAt(kMotions, step.Mozgas),
          FormatFixed(step.Kezdet, 2, separator),
          FormatFixed(step.Veg, 2, separator),
          FormatFixed(step.Novekmeny, 2, separator),
          std::to_string(step.SzunetElotte),
          std::to_string(step.SzunetUtana)};
}
