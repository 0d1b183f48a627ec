#pragma once

class Tf_Main;

// The View menu and the display tool bars wired to their handlers
// (main/commands/ViewCommands.h), each on `triggered` only; the background
// colour button's click and colour change; "Set as Default Color" on the
// colour button its popup was opened on.
void ConnectViewCommands(Tf_Main& window);
