#pragma once
#include "platform/core/RegistryStore.h"

class Tf_Main;

// The settings as the file the Options dialog keeps holds them now: that
// dialog and the other dialogs may have saved it since start-up, and the
// dialogs that keep their column widths there save the whole store back. A
// file that cannot be read gives an empty store of that name (the settings
// loader reported it at start-up; it is written anew).
RegistryStore CurrentSettings(const Tf_Main& window);
