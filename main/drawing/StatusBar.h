#pragma once
#include <string>

#include "model/Host.h"

// The main window's status bar sb_Info as the drawing's handlers use it: its
// colour (the edit lock tints it) and its two panels. Panel 1, the hint, is
// the host's status text; panel 0 is written as the text of "sb_Info.0".

// The bar has its normal colour, not the edit lock's tint.
bool StatusBarNormal(const Host& host);
void SetStatusPanel(Host& host, int panel, const std::string& text);
