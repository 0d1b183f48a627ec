#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// ASCII stereo-lithography as the format's readers expect it: nothing before
// the first `solid` line, one solid block per visible solid that has a facet
// to write, and every facet a triangle of a shown face (ForEachFaceTriangle)
// whose normal is the unit normal of its corners in their order. A format of
// triangles alone needs no triangulation choice.
void WriteStl(ExportText& out, const ProjectState& state);

// Writes the file and stores EgyebExportDir from the dialog's file name.
void StlExport(ProjectState& state, const ExportContext& context, const std::string& fileName);
