#pragma once
#include <string>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

enum class DropOutcome {
  Ignored,        // nothing dropped, a tool dialog open, or the user cancelled
  ProjectOpened,  // the window nudges its camera by a zero tilt to redraw
  SolidOpened,
  Refused,        // "Invalid File Format!" was shown
};

// Tf_Main.WMDropFiles: of the files dropped on the main window only the
// first counts, and only with the extension ".vxr" (a project) or ".vxa"
// (a solid) spelled exactly so. Drops are ignored while the dual or the
// vertex-on-a-line dialog is open. A project replacing a modified one asks
// "Save Changes to Project?" first, as File > Open Project does. The busy
// cursor is taken back on every path.
DropOutcome WMDropFiles(ProjectState& state, Host& host, const std::vector<std::string>& files);
