#pragma once
#include "main/commands/CommandBinding.h"

// Ties the Tools menu's model commands (merge, duplicate, edges from faces,
// the filters, the orientability check, the colour generators) and the
// Control menu's check toggles to their commands.
void ConnectToolsMenuCommands(const CommandBinding& binding);
