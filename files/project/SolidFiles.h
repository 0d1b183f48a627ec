#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// Saving and opening single solids.

// Writes the current solid. The project's file name, modified flag and
// caption stay as they are: a solid file does not save the project. The
// previous file stays when writing fails; the failure reaches the caller.
void AlakzatFajlMentes(const ProjectState& state, const std::string& fileName);

// Reads a solid file into the current solid when it has no vertex, else into
// a new solid appended and made current. The file is parsed and checked
// whole first: a file that cannot be read is reported and changes nothing; a
// newer version is reported after the target solid was chosen. Coordinates
// bound to a constant index the project does not have become plain numbers.
void AlakzatFajlBetoltes(ProjectState& state, Host& host, const std::string& fileName);
