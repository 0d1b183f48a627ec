#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

class Tf_Main;

// The editors of the Edges and Faces pages: a vertex check-list, a colour
// button and a layer spin edit. Enter in the list or the spin edit
// commits, Esc cancels, and the view is repainted after each key.
struct CheckListEditors {
  const char* List;   // clb_ElCsucsok
  const char* Layer;  // se_ElFolia
  void (*Toggled)(ProjectState&, Host&, int item);
  void (*Commit)(ProjectState&, Host&);
  void (*Cancel)(ProjectState&, Host&);
};

void ConnectCheckListEditors(Tf_Main& window, const CheckListEditors& editors);
