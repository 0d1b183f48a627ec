#pragma once
#include <string>

#include "model/Host.h"

// The main window's status bar sb_Info as the drawing's handlers use it: its
// colour (the edit lock tints it) and its two panels, named "sb_Info.0" and
// "sb_Info.1".

// The bar has its normal colour, not the edit lock's tint.
bool StatusSorNormal(const Host& host);
void SetStatusPanel(Host& host, int panel, const std::string& text);
