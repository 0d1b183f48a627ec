#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/commands/ElementTables.h"

// What the keys and double-clicks of the vertex, edge and face pages do to
// the model and the editors; the window's page handlers forward here.

// Enter names the pending operation in English, a double-click in Hungarian.
enum class StartedBy { EnterKey, DoubleClick };

// Enter or double-click on the table's current row: on the new row an add,
// on an element row a modify of it. The running animation stops; the five
// data tables and the solid's controls are locked, the page's editors
// loaded and enabled; the pending flags set; the edit lock; status panel 0
// names the operation and the page's first editor takes the focus. Nothing
// happens without a solid, while an edit is pending, or with too few
// vertices (edges need two, faces three). True when an edit started.
bool StartVertexEdit(ProjectState& state, Host& host, StartedBy by);
bool StartEdgeEdit(ProjectState& state, Host& host, StartedBy by);
bool StartFaceEdit(ProjectState& state, Host& host, StartedBy by);

// Commits the pending vertex add or modify. With `parseFirst` (Enter in the
// Z editor) the editors are read first; text that is neither a number nor
// a defined constant gets "Coordinate Field Contains Non-Defined Constants
// or Corrupt Values!" and nothing is committed.
void CommitVertex(ProjectState& state, Host& host, bool parseFirst);
// A coordinate editor changed: its text is read at once; a bad one is
// warned about and stays as typed.
void VertexCoordinateChanged(ProjectState& state, Host& host);
// Enter in the edge editors commits once both ends are chosen; Enter in the
// face editors once three vertices are.
void CommitEdge(ProjectState& state, Host& host);
void CommitFace(ProjectState& state, Host& host);

// Del on the table of the kind: on an element row the row's delete command
// (one selected row) or the selected rows' one; then a repaint and the
// table takes the focus. The running animation stops first.
bool DeleteKeyOnTable(ProjectState& state, Host& host, ElementKind kind, int selectedRowCount);

// The hint of a focused table: add on the new row, modify on an element
// row; the edge and face tables first ask for enough vertices.
std::string TableHint(const ProjectState& state, const ITable& table, ElementKind kind);
