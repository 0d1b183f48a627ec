#pragma once
#include <string>

#include "main/commands/CommandBinding.h"

class TVcTimer;

// Ties the Animation menu, the animation tool bar and AnimTimer to the
// playback and to Edit Animations: the one call the window makes for them.
// Play/Pause and Stop have a menu item and a tool button each; the timer's
// tick steps the run. The seven controls get their pictures. The Animations dialog keeps its column widths in the
// settings file `settingsFile`, read as it is when the dialog opens.
void ConnectAnimationCommands(const CommandBinding& binding, TVcTimer& animTimer, std::string settingsFile);
