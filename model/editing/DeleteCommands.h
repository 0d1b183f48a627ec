#pragma once
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

// The delete commands of the data tables. The window's
// menu and key handlers forward to these.

// True while an element, constant or animation step is being added or
// modified. Deleting then would pull the records from under the pending
// edit, so every delete command is refused meanwhile.
bool EditPending(const ProjectState& state);

enum class DeleteScope { CurrentRow, SelectedRows };

// The element rows a command deletes, ascending: the current row, or the
// selected rows (a selected new-entry row is ignored).
std::vector<int> RowsToDelete(const ITable& table, int elementCount, DeleteScope scope);

// Each asks for confirmation first and deletes only on "&Yes"; then marks
// the project modified, refreshes the tables and repaints. A command does
// nothing while an edit is pending, without a current solid, on an empty
// table or when the current row is the new-entry row. True when something
// was deleted.
bool DeleteVerticesCommand(ProjectState& state, Host& host, DeleteScope scope);
bool DeleteEdgesCommand(ProjectState& state, Host& host, DeleteScope scope);
bool DeleteFacesCommand(ProjectState& state, Host& host, DeleteScope scope);
bool DeleteLayersCommand(ProjectState& state, Host& host, DeleteScope scope);

// Del on a row of the constants table: after confirmation, fixes the
// coordinates bound to the constant at their values, deletes it and
// refreshes every table. The same guards as above.
bool DeleteConstantCommand(ProjectState& state, Host& host);
