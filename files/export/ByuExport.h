#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// Movie.BYU: the current solid's counts, coordinates two vertices a line and
// the polygon index list, the last index of each polygon negative.
void WriteByu(ExportText& out, const ProjectState& state, bool triangulate);

// Writes the file and stores EgyebExportDir from the dialog's file name.
void ByuExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate);
