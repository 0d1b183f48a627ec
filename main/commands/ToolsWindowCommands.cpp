/*
 * Binds the table menus, then the Tools and Control menus, then the Insert launchers; the colour
 * choice goes only to the table menus.
 */
#include "main/commands/ToolsWindowCommands.h"

#include <utility>

#include "main/commands/InsertLaunchers.h"
#include "main/commands/TableMenuCommands.h"
#include "main/commands/ToolsMenuCommands.h"

void ConnectToolsCommands(const CommandBinding& binding, SzinValaszto valaszto, ImageList* eszkoztarKepek) {
  ConnectTableMenuCommands(binding, std::move(valaszto));
  ConnectToolsMenuCommands(binding);
  ConnectInsertLaunchers(binding, eszkoztarKepek);
}
