#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// "Delete" on the Solids page (also Del in the solid list): deletes solid
// `selected` (the list's selected item, 0-based) after "&Yes" to the
// question. The current index stays where it was unless it now points past
// the last solid, so deleting a solid before the current one makes the next
// solid current. Refills every view of the project, then the menus; marks
// the project modified and repaints. Does nothing while an edit is pending
// or the dual preview is shown (both hold records the deletion would shift),
// nor when `selected` names no solid. True when a solid was deleted.
bool DeleteSolidCommand(ProjectState& state, Host& host, int selected);
