#pragma once
#include <functional>
#include <string>
#include <vector>

#include "files/project/ProjectPrefetch.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// Tf_Main.FormShow, for the main window's first showing only (later
// showings, such as after a minimise, open nothing). The first argument of
// the command line, when it names an existing file, is opened as a project
// or a solid by its extension; while the start-up tips show it only waits
// (ParameterFajlVar, ParameterFajlNev) for the settings loader to open it
// after them. A name that is no existing file is ignored without a word.
void FormShow(ProjectState& state, Host& host, const std::vector<std::string>& arguments);

// Begins reading the project named by the command line's first argument
// while the application and the window are still being made, so that the
// open in FormShow finds it read. Called before the application takes its
// own options out of the command line: an argument that starts like an
// option, or names no existing project file, begins nothing. What `afterFor`
// makes for the file, before the reading begins, runs on the reading thread
// once it has read.
using AfterPrefetchFor = std::function<AfterPrefetch(const std::string& fileName)>;
void PrefetchStartupFile(int argc, char** argv, const AfterPrefetchFor& afterFor = {});
