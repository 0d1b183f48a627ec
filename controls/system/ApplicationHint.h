#pragma once
#include "platform/core/Colors.h"

// The application's hint colour: the background of the hints (tool tips)
// shown from now on.
TColor ApplicationHintColor();
void SetApplicationHintColor(TColor color);
