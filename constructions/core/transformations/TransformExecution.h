#pragma once
#include "constructions/core/transformations/TransformFixing.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// Controls of the Transformations dialog the executor reads.
inline constexpr const char* FixingModeCombo = "cb_TranszfmRogzites";
inline constexpr const char* PrimingCheckBox = "cb_Vesszozes";

// The closing question, asked once when named constants exist.
inline constexpr const char* ConstantRefreshQuestion =
    "The values of the transformed coordinates arethe same as the values of the constants.\r\r"
    "Would you like to refresh the reference of the constans?";
inline constexpr const char* ConstantRefreshCaption = "Referesh Constant Reference";

struct TransformExecutionSettings {
  int FixingMode = FixingNewSolid;  // TransformFixingMode
  bool Priming = true;              // primed and joined labels
};

// Runs the transformation list of every solid there is at the start, in
// order: the steps act, in list order, on a working copy of the solid, which
// is then fixed by the mode (solids without steps are not fixed); then each
// solid loses its repeated edges and faces (the source, not the new solid,
// in mode 0). Afterwards, when named constants exist, asks whether to bind
// coordinates to constants again: Yes binds and releases, No only releases
// the bindings that no longer hold, in every solid. Refills the main
// window's tables and repaints. A result with a coordinate beyond the
// coordinate bound is refused (ResultBound.h) before any solid changes. The
// lists stay; marking the project modified is the caller's. Lets pending
// window events through twice per solid and during binding.
void TranszformaciokVegrehajtasa(ProjectState& state, Host& host, const TransformExecutionSettings& setting);

// The same with the fixing mode and the label switch read from the dialog.
void TranszformaciokVegrehajtasa(ProjectState& state, Host& host);
