#pragma once
#include "main/settings/core/MainWindowSettings.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// Tf_Main.BeallitasokAlkalmazasa: the main window takes the Options over.
// The colours and sizes of new solids and of the guide elements go into
// the project state's copies, the focal length and depth of view into both
// cameras, the vertical axis into both cameras' Up vector (none chosen
// leaves them), then the shininess factor and the hint switch; the view is
// repainted. Existing solids are not touched.
void BeallitasokAlkalmazasa(ProjectState& state, Host& host, MainWindowSettings& window);
