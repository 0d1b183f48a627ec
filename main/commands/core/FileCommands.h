#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// The File menu's project and solid commands. Each file dialog opens in its
// command's last folder when that exists, else in the user's documents
// folder (else home), and the folder of the chosen file becomes the last
// folder once the file was read or written. A user's Cancel ends a command
// with SilentAbort; a failed read or write raises with its error and stores
// no folder.

// File > New Project: a modified project asks "Save Changes to Project?"
// first; a save dialog cancelled after "&Yes" keeps the project.
void NewProjectCommand(ProjectState& state, Host& host);

// File > New Solid: asks the new solid's name, proposing "Solid #" and one
// more than the number of solids; an empty name is accepted.
void NewSolidCommand(ProjectState& state, Host& host);

// File > Open Project: a modified project with solids asks to be saved
// first. True when a project was read (the window then nudges its camera so
// the view redraws); a cancelled open dialog keeps the project as it was,
// its modified mark included.
bool OpenProjectCommand(ProjectState& state, Host& host);

// File > Open Solid: reads a solid file into the current solid when it is
// empty, else into a new one; repaints whether or not a file was chosen.
void OpenSolidCommand(ProjectState& state, Host& host);

// The reading of the two open commands once their file is chosen (a file
// dropped on the window is read so too): the direct render hidden and the
// busy cursor shown while it reads; its folder becomes the last one opened
// from. A solid file keeps the camera's place first.
void OpenProjectFile(ProjectState& state, Host& host, const std::string& fileName);
void OpenSolidFile(ProjectState& state, Host& host, const std::string& fileName);

// File > Save Project: under the project's name, or under a name asked for
// ("Save Project") when it has none. False when the user cancelled.
bool SaveProjectCommand(ProjectState& state, Host& host);

// The project saved before the program closes: as File > Save Project, but
// a name is asked for starting in `folder` (when that exists), and the last
// save folder stays. False when the user cancelled; a failed write raises.
bool SaveProjectStartingIn(ProjectState& state, Host& host, const std::string& folder);

// File > Save Project as...: always asks, proposing the project's file name
// without its folder.
void SaveProjectAsCommand(ProjectState& state, Host& host);

// File > Save Solid: writes the current solid, proposing its name.
void SaveSolidCommand(ProjectState& state, Host& host);
