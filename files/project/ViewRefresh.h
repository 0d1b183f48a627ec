#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// Every view of the current project refilled after a file was read, in the
// order the readers share, then the element editors reset.
void RefreshViewsAfterRead(ProjectState& state, Host& host);
