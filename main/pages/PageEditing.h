#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// What the project pages share when they start an edit.

// How an edit was started: Enter shows English titles, a double click
// Hungarian ones.
enum class EditStart { Key, DoubleClick };

// Status panel 0: the pending edit's title.
void SetEditTitle(Host& host, const std::string& title);
// Status panel 1, the hint of the focused control.
void SetKeyHint(Host& host, const std::string& hint);
// Stops the animation and refreshes its buttons.
void StopAnimation(ProjectState& state, Host& host);
// Disables the data tables (all five, or all but the layer table), the
// solid list and the solid's default editors while an edit is pending.
enum class LayerTable { Disable, KeepEnabled };
void DisableOtherEditors(Host& host, LayerTable layers);
// Whether the status bar has its normal colour (no edit lock tints it).
bool StatusBarUntinted(const Host& host);
