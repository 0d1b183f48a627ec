#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The face analysis and normal computation that upgrade solids read from
// older files and complete inserted ones. The file commands call them
// through this interface until the model provides them.
class GeometryRoutines {
 public:
  virtual ~GeometryRoutines() = default;

  virtual void LapokElemzese(ProjectState& state, const Host& host, int first, int last) = 0;
  virtual void NormalisokSzamitasa(ProjectState& state, int solid) = 0;
};
