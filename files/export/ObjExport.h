#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// Wavefront OBJ: every vertex, vertex normal, face (or triangle of a concave
// face when triangulating) and edge of the current solid. The v, f and l
// lines end with their numbers: readers take a comment behind them for one
// more coordinate or index.
void WriteObj(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate);

// Writes the file and stores EgyebExportDir from the dialog's file name.
void ObjExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate);
