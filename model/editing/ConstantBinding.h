#pragma once
#include "model/ProjectState.h"

// The bindings of vertex coordinates to the project's named constants. A
// bound coordinate holds its constant's value, negated for the sign '-'.

// Re-checks the bindings of every vertex of solid `solid` (0-based). A vertex
// keeps them only when all three coordinates are bound to existing
// constants and still hold their values (within 1e-6); otherwise all three
// become plain numbers, and with `search` each coordinate is bound anew to
// a constant whose value, or negated value, it holds within 1e-5 (the last
// such constant wins; for one constant '+' is tried before '-'). The
// coordinates' numbers never change. Nothing happens without constants.
void KonstansErtekKereses(ProjectState& state, bool search, int solid);

// Deletes constant `index` (0-based): every coordinate bound to it, in every
// solid, becomes a plain number fixed at its value; bindings to later
// constants follow them down one place; the letter and the value leave the
// lists. The tables are the caller's.
void RemoveConstant(ProjectState& state, int index);
