#pragma once
#include "model/ProjectState.h"

// Removes the repeated edges and faces of a solid (0-based), keeping the
// first of each: an edge repeats an earlier one when it joins the same two
// vertices in either order; a face repeats an earlier one with as many
// vertices when its list, read cyclically from some position forwards or
// backwards, equals the earlier list. With `priming` the kept element's
// label becomes "<kept> = <removed>" when both have labels, in the order
// the repeats follow. Label texts of removed elements stay in the lists.
void RemoveDuplicateEdgesAndFaces(ProjectState& state, int solid, bool priming);
