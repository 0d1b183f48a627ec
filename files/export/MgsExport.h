#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// Mathematica: one Graphics3D expression with a Point per shown vertex, a
// Line per shown edge and a Polygon per shown face (or triangle) of the
// visible solids, each in its own colour, with thickness directives for the
// points and lines of each solid.
void WriteMgs(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate);

// Writes the file and stores MgsExportDir from the dialog's file name.
void MgsExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate);
