#pragma once
#include <chrono>

#include "files/import/ImportModes.h"
#include "files/import/ImportProgress.h"
#include "files/import/ImportSetup.h"

class Host;
struct ProjectState;

// The import dialog's Processing button: when the file named in the options
// exists, runs the mode's reader and completes exactly the solids it filled
// (face analysis, normals, origin note), refreshes the main window's element
// tables and ends with "Ready". The face analysis runs the plane test of faces
// with more than three vertices only with the options' `cb_Siktores`.
// `ImportFolyamatban` is set while it runs, and a run started meanwhile (by
// the window events a long parse lets through) does nothing. An error raised
// by a reader reaches the caller after the completion, with the cursor
// restored and `ImportFolyamatban` cleared.
// The completion alone, of the solids `result` names: face analysis (the plane
// test as above), normals and origin note, then the element tables and the
// description.
void CompleteImport(ProjectState& state, Host& host, ImportMode mode, const ImportOptions& options,
                    const ImportResult& result);

ImportResult RunImport(ProjectState& state, Host& host, ImportMode mode, const ImportOptions& options,
                       ImportProgress::Clock clock = &std::chrono::steady_clock::now);
