#pragma once
#include "main/commands/CommandBinding.h"
#include "model/commands/ColorCommands.h"

// Ties every item of the four table menus (pm_CsucsLista, pm_ElLista,
// pm_LapLista, pm_FoliaLista) to its command; the colour items choose
// through `chooseColor`.
void ConnectTableMenuCommands(const CommandBinding& binding, ColorChooser chooseColor);
