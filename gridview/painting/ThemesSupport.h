#pragma once
#include "platform/ThemeServices.h"

// Whether the grid draws themed: the one theme switch of the program, on
// while a theme can be drawn. Any failure while asking raises ThemeError
// ("Error in Themes"). Themed parts are drawn with
// ThemeServices::DrawThemedBackground.
bool ThemesAvailable();
