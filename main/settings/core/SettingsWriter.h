#pragma once
#include <string>

#include "main/settings/core/MainWindowSettings.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// The settings writer: every option value of the dialog's controls, the
// tool bars and the table column widths into the store, which keeps the
// sections of other dialogs. A folder setting whose stored text differs
// from its edit's (exactly) first resets the last-folder globals it feeds.
// Any failure shows "Error when Saving Display Options!"; what was written
// before it is still saved, nothing is rolled back.
void BeallitasokMentese(ProjectState& state, Host& host, const MainWindowSettings& window,
                        const std::string& fileName);
