#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// GeomView OFF: the current solid's counts, vertices and coloured faces
// (or triangles of concave faces when triangulating) with 0-based indexes.
// Lines end with LF alone: the format's own reader refuses a CR.
void WriteOff(ExportText& out, const ProjectState& state, const ExportContext& context, bool triangulate);

// Writes the file and stores EgyebExportDir from the dialog's file name.
void OffExport(ProjectState& state, const ExportContext& context, const std::string& fileName, bool triangulate);
