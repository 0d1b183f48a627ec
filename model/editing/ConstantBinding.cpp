/*
 * Keeps vertex coordinates bound to named constants in step with the constants' values. Each
 * vertex's three coordinates are visited through one reference triple, so one lambda handles X, Y
 * and Z alike. The rebinding pass re-checks one solid. The removal pass walks every solid before
 * the constant's letter and value leave their parallel lists, which must have equal sizes.
 */
#include "model/editing/ConstantBinding.h"

#include <stdexcept>
#include <string>

#include "model/CheckedAccess.h"
#include "model/geometry/Tolerances.h"

namespace {

// References into one axis of a vertex: its number, its constant index and its sign, so a write
// through it changes the vertex itself.
struct Coordinate {
  float& Value;
  std::uint8_t& Constant;
  char& Sign;
};

void ForEachCoordinate(tCsucs& v, auto&& action) {
  action(Coordinate{v.X, v.KonstansX, v.ElojelX});
  action(Coordinate{v.Y, v.KonstansY, v.ElojelY});
  action(Coordinate{v.Z, v.KonstansZ, v.ElojelZ});
}

float Signed(float value, char sign) { return sign == '+' ? value : -value; }

// KonstansNincs marks an unbound coordinate, and an index at or past the end of the value list
// fails too, so a stale binding is dropped rather than read.
bool KeepsBinding(const ProjectState& state, const Coordinate& c) {
  const std::size_t count = state.KonstansErtekek.size();
  return c.Constant != KonstansNincs && c.Constant < count &&
         WithinTolerance(c.Value, Signed(state.KonstansErtekek[c.Constant], c.Sign), ConstantKeepTolerance);
}

}  // namespace

void KonstansErtekKereses(ProjectState& state, bool search, int solid) {
  const std::vector<float>& values = state.KonstansErtekek;
  if (values.empty()) return;
  for (tCsucs& vertex : state.Alakzatok.at(static_cast<std::size_t>(solid)).Csucsok) {
    bool keep = true;
    ForEachCoordinate(vertex, [&](Coordinate c) { keep = keep && KeepsBinding(state, c); });
    if (keep) continue;
    // One failing coordinate unbinds all three, not just itself.
    ForEachCoordinate(vertex, [](Coordinate c) {
      c.Constant = KonstansNincs;
      c.Sign = '+';
    });
    if (!search) continue;
    for (std::size_t k = 0; k < values.size(); ++k) {
      ForEachCoordinate(vertex, [&](Coordinate c) {
        if (WithinTolerance(c.Value, values[k], ConstantSearchTolerance)) {
          c.Constant = static_cast<std::uint8_t>(k);
          c.Sign = '+';
        } else if (WithinTolerance(c.Value, -values[k], ConstantSearchTolerance)) {
          c.Constant = static_cast<std::uint8_t>(k);
          c.Sign = '-';
        }
      });
    }
  }
}

void RemoveConstant(ProjectState& state, int index) {
  if (index < 0 || index >= static_cast<int>(state.KonstansErtekek.size()) ||
      state.KonstansBetuk.size() != state.KonstansErtekek.size())
    throw std::out_of_range("Constant index out of bounds (" + std::to_string(index) + ")");
  // Read before the erase below, since the coordinates being fixed take this value.
  const float value = state.KonstansErtekek[static_cast<std::size_t>(index)];
  for (int s = 0; s < SolidCount(state); ++s) {
    for (tCsucs& vertex : state.Alakzatok[static_cast<std::size_t>(s)].Csucsok) {
      ForEachCoordinate(vertex, [&](Coordinate c) {
        if (c.Constant == index) {
          c.Value = Signed(value, c.Sign);
          c.Constant = KonstansNincs;
          c.Sign = '+';
        } else if (c.Constant > index && c.Constant != KonstansNincs) {
          --c.Constant;
        }
      });
    }
  }
  // Cleared while the letter is still in the list, so the letter set no longer holds it.
  state.KonstansBetuHalmaz.reset(static_cast<unsigned char>(state.KonstansBetuk[static_cast<std::size_t>(index)]));
  state.KonstansBetuk.erase(state.KonstansBetuk.begin() + index);
  state.KonstansErtekek.erase(state.KonstansErtekek.begin() + index);
}
