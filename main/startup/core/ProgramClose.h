#pragma once
#include <functional>

#include "model/Host.h"
#include "model/ProjectState.h"

// Tf_Main.FormClose: the settings are written first, whatever follows
// (`writeSettings`, the Options dialog's writer). A modified project with
// solids asks "Save Changes to Project?" (Yes saves, into the Options'
// project folder when it has no name; No closes unsaved; Cancel stays),
// anything else asks "Are You Sure You Want to Quit?". True when the
// program may close. A cancelled save dialog keeps the program open, so no
// work is lost unasked; a failed save raises and keeps it open too.
bool FormClose(ProjectState& state, Host& host, const std::function<void()>& writeSettings);
