#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"

// Inserting solids from another project file.

// The solids read from the chosen project file; they stay until the next
// file is read successfully.
struct ExternalProject {
  std::vector<tAlakzat> KulsoAlakzatok;
  std::int32_t KulsoAlakzatSzam = 0;
};

// Reads the solid sections of a project file (never its scene block) and
// lists their names, every item ticked. A file that cannot be read or is of
// a newer version is reported, and the list and the solids keep what they
// held, so they always agree. True when the list holds the file's solids.
bool ProjectAlakzatListaBetoltes(const ProjectState& state, Host& host, ExternalProject& external, IItemList& list,
                                 const std::string& fileName);

// Copies the solids `indexes` of the list into the project, one after the
// other: each into the current solid when it has no vertex (taking the
// source's name), else as a new solid made current. Its origin note gains
// where it came from; faces are analysed and normals computed whatever the
// source version. Coordinates bound to a constant index the project does not
// have become plain numbers. The views are filled once, after the last.
void AlakzatBeszurasProjectbol(ProjectState& state, Host& host, const ExternalProject& external,
                               const std::vector<int>& indexes, const std::string& sourceName);
