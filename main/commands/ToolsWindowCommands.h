#pragma once
#include "main/commands/CommandBinding.h"
#include "model/commands/ColorCommands.h"
#include "platform/ImageList.h"

// Ties the table menus, the Tools and Control menus and the Insert menu to
// their commands: the one call the window makes for them. `valaszto` is the
// colour choice of the colour items; `eszkoztarKepek` the tool-bar images
// for the Transformations dialog (nullptr: its own arrows).
void ConnectToolsCommands(const CommandBinding& binding, SzinValaszto valaszto, ImageList* eszkoztarKepek);
