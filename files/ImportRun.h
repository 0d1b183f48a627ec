#pragma once
#include <chrono>

#include "files/ImportGeometrySeam.h"
#include "files/ImportModes.h"
#include "files/ImportProgress.h"
#include "files/ImportSetup.h"

class Host;
struct ProjectState;

// The import dialog's Processing button: when the file named in the options
// exists, runs the mode's reader and completes exactly the solids it filled
// (face analysis, normals, origin note), refreshes the main window's element
// tables and ends with "Ready". `ImportFolyamatban` is set while it runs. An
// error raised by a reader reaches the caller after the completion, with the
// cursor restored and `ImportFolyamatban` cleared.
ImportEredmeny ImportFeldolgozasa(ProjectState& state, Host& host, const ImportGeometria& geometria, ImportMod mode,
                                  const ImportBeallitasok& options,
                                  ImportHaladas::Clock clock = &std::chrono::steady_clock::now);
