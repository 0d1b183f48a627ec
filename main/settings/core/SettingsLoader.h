#pragma once
#include <string>

#include "main/settings/core/MainWindowSettings.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// The settings loader, run once while the Options dialog is created at
// start-up (`loadAtStart` true; the tool bars, column widths, folder
// globals and tips are taken over only then).
//
// With the presence key in the store the option values are read into the
// dialog's controls sub-key by sub-key; the first value that is missing, of
// another type or size, not a finite number, or a file that cannot be read
// or parsed, stops the reading with "Error when Loading Display Options!"
// and skips what follows. A value that would place or size the window's
// parts where they cannot be seen (a tool bar outside the virtual screen,
// a column width outside 8..4096) or a combo box's item index outside its
// list takes the layout's default. Without the key (a first run) the tips
// show, the number edits and combo boxes get their first-run values and
// the writer stores everything. Either way the main window then takes the settings
// over, and start-up ends with a new project from the settings, followed
// by the file named on the command line when the tips deferred it.
void BeallitasokBetoltese(ProjectState& state, Host& host, MainWindowSettings& window, bool loadAtStart,
                          const std::string& fileName);
