#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The handlers of the "Layers" page: the table sg_Foliak with its "Visible"
// check boxes, the name editor fe_FoliaNev and the two move buttons.
// Without a solid the table's keys and double click do nothing.

void LayerTableShow(Host& host);
// Enter starts an add or a rename, Del deletes the selected layers; the
// view is redrawn after every key.
void LayerTableKeyDown(ProjectState& state, Host& host, int key);
void LayerTableDblClick(ProjectState& state, Host& host);
// Row `row` became current: the key hint while the table has the focus, and
// the move buttons.
void LayerTableSelectCell(const ProjectState& state, Host& host, int row, bool focused);
// Only the "Visible" cell of a layer row is edited in place.
bool LayerTableBeforeEdit(const ProjectState& state, int column, int row);
// A cell changed: a "Visible" cell shows or hides its layer.
void LayerTableChange(ProjectState& state, Host& host, int column, int row);
void LayerNameEnter(Host& host);
// Enter commits the add or rename, Esc cancels it.
void LayerNameKeyDown(ProjectState& state, Host& host, int key);
