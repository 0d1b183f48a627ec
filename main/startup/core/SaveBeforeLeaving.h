#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// The project saved before it is left: under its file name, or under a
// name asked for in SaveProjectDialog, titled `title`, starting in
// `folder` when that exists and else in UserFilesDir(). False when
// the user cancelled the dialog; a failed write raises.
bool SaveProjectBeforeLeaving(ProjectState& state, Host& host, const std::string& folder, const std::string& title);
