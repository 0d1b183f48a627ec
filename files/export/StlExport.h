#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// ASCII stereo-lithography: one solid block per visible solid, one facet per
// shown face (or per stored triangle of a concave face when triangulating)
// with the stored normal.
void WriteStl(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate);

// Writes the file and stores EgyebExportDir from the dialog's file name.
void StlExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate);
