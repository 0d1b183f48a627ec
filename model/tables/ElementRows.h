#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The element rows of the vertex, edge and face tables, formatted on
// `workers` threads (RowFillWorkers) and written in row order into an
// emptied table. A failure leaves the rows written before it.

// The vertex rows, and in the same pass the vertex names of the edge and
// face editors' check lists, which are emptied first.
void FillVertexRows(ITable& table, IItemList& edgeList, IItemList& faceList, const ProjectState& state,
                    const tAlakzat& solid, int workers);
void FillEdgeRows(ITable& table, const tAlakzat& solid, int workers);
void FillFaceRows(ITable& table, const tAlakzat& solid, int workers);
