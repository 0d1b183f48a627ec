#pragma once
#include "model/ProjectState.h"

// The constant editor's binding refresh, `KonstansErtekKereses`(kereses,
// solid): bindings that no longer hold become plain numbers and, with
// `kereses`, plain coordinates equal to a constant or its negative are bound
// to it. It comes with the constant editor; until then the executor calls
// it through this pointer, which its caller supplies.
using KonstansKotesFrissites = void (*)(ProjectState& state, bool kereses, int solid);
