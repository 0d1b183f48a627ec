#include "constructions/core/animation/AnimationRowTexts.h"

#include <string_view>

#include "platform/core/NumberText.h"

namespace {

constexpr std::array<std::string_view, 6> kTipusok{"Translation (X)", "Translation (Y)", "Translation (Z)",
                                                   "Rotation (X)",    "Rotation (Y)",    "Rotation (Z)"};
constexpr std::array<std::string_view, 2> kMozgasok{"<==>", "|-->"};

// A kind the lists do not have shows nothing rather than another's text.
template <std::size_t N>
std::string Nev(const std::array<std::string_view, N>& nevek, std::uint8_t index) {
  return index < N ? std::string(nevek[index]) : std::string();
}

}  // namespace

AnimSorSzovegek AnimationStepTexts(const tAnimLepes& lepes, char separator) {
  return {Nev(kTipusok, lepes.Tipus),
          Nev(kMozgasok, lepes.Mozgas),
          FormatFixed(lepes.Kezdet, 2, separator),
          FormatFixed(lepes.Veg, 2, separator),
          FormatFixed(lepes.Novekmeny, 2, separator),
          std::to_string(lepes.SzunetElotte),
          std::to_string(lepes.SzunetUtana)};
}
