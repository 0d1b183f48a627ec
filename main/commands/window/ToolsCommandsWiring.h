#pragma once

class Tf_Main;

// The four table menus, the Tools and Control menus and the Insert menu
// wired to their commands (main/commands/TableMenuCommands.h,
// ToolsMenuCommands.h, InsertLaunchers.h): the colour items choose through
// the window's colour choice, the Transformations dialog keeps its column
// widths in the settings file the Options dialog keeps.
void ConnectToolsCommands(Tf_Main& window);
