#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// Automatic labels in element order, in bijective base 26: vertices and faces
// A .. Z, AA, AB, ...; edges a .. z, aa, ab, ... Earlier labels of the kind
// are replaced: the label list is set to one label per element.

// The label of the element at 0-based position i.
std::string AutoLabelText(int i, bool upperCase);

void CsucsokCimkezese(ProjectState& state, int solid);
void ElekCimkezese(ProjectState& state, int solid);
void LapokCimkezese(ProjectState& state, int solid);

// The choices of the labelling dialog.
struct AutoLabellingChoice {
  bool Vertices = true;    // cb_CsucsCimkezes
  bool Edges = true;       // cb_ElCimkezes
  bool Faces = true;       // cb_LapCimkezes
  bool AllSolids = false;  // cb_OsszesCimkezes: every solid, else the current one
};

// Labels the chosen kinds, refills the three element tables and marks the
// project modified, since the labels are stored with it.
void AutoLabel(ProjectState& state, Host& host, const AutoLabellingChoice& choice);
