#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// Saving and opening whole projects.

// Writes the project: every solid, then the scene block with the lights,
// camera, view options and constants. The previous file stays when writing
// fails; the failure reaches the caller. On success the project is named
// after the file and no longer modified.
void ProjectMentes(ProjectState& state, Host& host, const std::string& fileName);

// Reads a project file into the project and brings every view in line.
// The file is parsed and checked whole before anything changes; a file that
// cannot be read or is of a newer version is reported here and leaves a new
// empty project.
void ProjectBetoltes(ProjectState& state, Host& host, const std::string& fileName);

// A file's extension in capitals (".VXR"), as the command line's file is
// told apart by.
std::string UpperCaseExtension(const std::string& fileName);

// Opens the file named on the command line by its extension: a project, or
// a solid file as the only solid of the project.
void ParameterFajlMegnyitas(ProjectState& state, Host& host, const std::string& fileName);
