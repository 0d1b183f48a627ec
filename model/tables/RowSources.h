#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// What the data tables and the vertex check lists show, produced from the
// model whenever a row or an item is shown or read: the fillers hand these
// to the tables instead of writing every cell. Each reads solid `solid` of
// the project (or the constants) as they are at that moment; a row past the
// elements is the new-entry row (column 0 bold, with the next number unless
// the column numbers itself, "?" in every other column), one further on
// shows nothing, and so does every row of a solid the project no longer has.

// Column 0 bold with the element's own name, its texts from column 1 on,
// its colour on its colour cell.
RowSource VertexRows(const ProjectState& state, int solid);
RowSource EdgeRows(const ProjectState& state, int solid);
RowSource FaceRows(const ProjectState& state, int solid);
// Column 0 bold, the visibility ticked, the name.
RowSource LayerRows(const ProjectState& state, int solid);
// Column 0 bold, the letter, the value as "0.000000".
RowSource ConstantRows(const ProjectState& state);
// Item k: the own name of vertex k + 1, as its row begins.
ItemTextSource VertexNames(const ProjectState& state, int solid);

// The rows of each element table that can be shown: up to the first element
// whose texts cannot be made (a label number past its list, a vertex number
// naming no vertex, a vertex's negative label number), all of them when
// every one can. The edges and faces are told the solid's ShowableVertexRows,
// which spares them a pass over the vertices while every vertex can be named.
int ShowableVertexRows(const tAlakzat& solid);
int ShowableEdgeRows(const tAlakzat& solid, int showableVertices);
int ShowableFaceRows(const tAlakzat& solid, int showableVertices);
