#pragma once

class Tf_Main;

// The File menu's items and the three file tool buttons tied to their
// commands (main/commands/FileMenu.h), with the window as their dialogs'
// parent.
void ConnectFileCommands(Tf_Main& window);
