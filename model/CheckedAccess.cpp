/*
 * Bounds-checked reads of the current solid, its vertices and its labels. Each throws
 * std::out_of_range naming the bad number instead of indexing past the array. Both CurrentSolid
 * overloads share one template that relies on HasCurrentSolid.
 */
#include "model/CheckedAccess.h"

#include <algorithm>
#include <stdexcept>

bool HasCurrentSolid(const ProjectState& state) {
  // AktAlakzat must be below both AlakzatSzam and the array size, because those two counts can
  // disagree.
  return state.AktAlakzat >= 0 && state.AktAlakzat < state.AlakzatSzam &&
         state.AktAlakzat < static_cast<std::int32_t>(state.Alakzatok.size());
}

namespace {
// One body serves const and mutable state: auto& deduces a const or mutable tAlakzat reference
// from State.
template <class State>
auto& Current(State& state) {
  if (!HasCurrentSolid(state))
    throw std::out_of_range("No current solid (" + std::to_string(state.AktAlakzat) + ")");
  return state.Alakzatok[static_cast<std::size_t>(state.AktAlakzat)];
}
}  // namespace

int SolidCount(const ProjectState& state) {
  return std::min(state.AlakzatSzam, static_cast<std::int32_t>(state.Alakzatok.size()));
}

tAlakzat& CurrentSolid(ProjectState& state) { return Current(state); }
const tAlakzat& CurrentSolid(const ProjectState& state) { return Current(state); }

const tCsucs& VertexAt(const tAlakzat& solid, std::int32_t number) {
  if (number < 1 || number > static_cast<std::int32_t>(solid.Csucsok.size()))
    throw std::out_of_range("Vertex number out of bounds (" + std::to_string(number) + ")");
  // Numbers are 1-based, so number 1 reads element 0.
  return solid.Csucsok[static_cast<std::size_t>(number - 1)];
}

const std::string& LabelAt(const std::vector<std::string>& labels, std::int32_t label) {
  if (label < 1 || label > static_cast<std::int32_t>(labels.size()))
    throw std::out_of_range("Label number out of bounds (" + std::to_string(label) + ")");
  return labels[static_cast<std::size_t>(label - 1)];
}
