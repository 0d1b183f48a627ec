#pragma once
#include "scene/DisplayModes.h"

// The program's one display-mode list, made on first use for the screen
// the application shows on: through RandR on X11, else the desktop's own
// mode alone. A mode still switched is restored when the program ends.
TDisplayModeList& ScreenDisplayModes();
