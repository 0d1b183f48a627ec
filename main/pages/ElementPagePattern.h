#pragma once
#include <functional>

#include "model/commands/ElementTables.h"
#include "model/editing/ElementPageCommands.h"

class Tf_Main;

// What the Vertices, Edges and Faces pages share: the table's hints, keys
// and double-click, the page showing, the move buttons, the layer spin
// edit's clamp and the colour button's click.
struct ElementPage {
  ElementKind Kind;
  const char* Page;          // ts_Csucsok
  const char* Grid;          // sg_Csucsok
  const char* Up;            // tb_CsucsFel
  const char* Down;          // tb_CsucsLe
  const char* Layer;         // se_CsucsFolia
  const char* Color;         // cb_CsucsSzin
  const char* DefaultColor;  // cb_AlakCsucsSzin
  bool (*Start)(ProjectState&, Host&, StartedBy);
  // The page's own table keys besides Enter and Del; true when taken.
  std::function<bool(int key)> OwnKeys;
};

void ConnectElementPage(Tf_Main& window, const ElementPage& page);

// The hint of a focused editor in status panel 1.
void ConnectHint(Tf_Main& window, const char* control, const char* hint);
