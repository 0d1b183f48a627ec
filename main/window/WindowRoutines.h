#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The routines of the main window that every edit ends with. They work on
// the window through the Host, by control names, so they do the same on
// the real window and on a test's fake.

// The status bar's colour while the edit lock holds: RGB(255, 150, 150).
inline constexpr TColor kLockTint = 0x009696FF;

// Resets the element editors to their idle state (the pending flags stay).
void SzerkesztoMezokTorlese(ProjectState& state, Host& host);
// First, previous, next and last solid buttons from the solid count and
// the current solid.
void NavigaloGombokAllapota(const ProjectState& state, Host& host);
// The edit lock, recomputed from the pending flags at every call.
void SzerkesztesZarolas(ProjectState& state, Host& host);
// The commands that need a solid, enabled exactly while there is one.
void MenukEngedelyezese(const ProjectState& state, Host& host);
