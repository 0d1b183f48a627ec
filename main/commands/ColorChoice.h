#pragma once
#include <QWidget>

#include "model/commands/ColorCommands.h"

// The program's colour choice for the table menus: the picker f_GetColor
// (made once and reused; made here, owned by `window`, when start-up has
// not made it) started at a colour; nullopt when it was cancelled.
SzinValaszto ProgramColorChoice(QWidget& window);
