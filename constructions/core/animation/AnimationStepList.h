#pragma once
#include <vector>

#include "model/Records.h"

// Edits of a solid's animation list from the Animations dialog. Each keeps
// `AnimLepesek` and `AnimAllapotok` one length: the run states are kept in
// memory beside the steps and are all zero while the dialog is open (the
// animation was stopped), so a new step gets a zero state.

// Appends the step; it starts forwards (`Irany` 1).
void AppendAnimationStep(tAlakzat& solid, tAnimLepes step);

// Overwrites step `index` (0-based); it starts forwards again.
void ReplaceAnimationStep(tAlakzat& solid, int index, tAnimLepes step);

// Removes step `index`; the steps after it move down by one.
void RemoveAnimationStep(tAlakzat& solid, int index);

// Moves every selected step (0-based indexes, any order) one place up,
// from the top down, each swapping with the one above. Refused (false,
// nothing moved) when the first step is selected or an index is not a step.
bool MoveAnimationStepsUp(tAlakzat& solid, const std::vector<int>& selected);

// The mirror image, from the bottom up; refused when the last step is
// selected.
bool MoveAnimationStepsDown(tAlakzat& solid, const std::vector<int>& selected);
