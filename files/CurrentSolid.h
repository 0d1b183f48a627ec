#pragma once
#include <stdexcept>

#include "model/ProjectState.h"

// True while `AktAlakzat` names a solid of the project.
inline bool VanAktAlakzat(const ProjectState& state) {
  return state.AktAlakzat >= 0 && state.AktAlakzat < state.AlakzatSzam &&
         static_cast<std::size_t>(state.AktAlakzat) < state.Alakzatok.size();
}

// The solid the single-solid exports write. The Export menu is enabled only
// while a solid exists; a state without one is refused rather than read.
inline const tAlakzat& CurrentSolid(const ProjectState& state) {
  if (!VanAktAlakzat(state)) throw std::out_of_range("The project has no current solid");
  return state.Akt();
}
